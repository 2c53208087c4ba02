// Dialog units to pixels. A dialog's base units are the average character width and the
// character height of its font; x = du * width / 4 and y = du * height / 8, rounded.
#pragma once

struct DialogBaseUnits {
  int cx;
  int cy;
};

// The average width from the width of "A".."Z" followed by "a".."z", rounded the way the
// classic dialog manager rounds it: (width / 26 + 1) / 2.
int AverageCharWidth(int widthOf52Letters);
// a * b / c rounded to the nearest integer, halves away from zero; 0 when c is 0.
int MulDiv(int a, int b, int c);
int DialogXToPixels(int du, DialogBaseUnits base);
int DialogYToPixels(int du, DialogBaseUnits base);
