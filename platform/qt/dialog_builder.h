// Private to the layer: the controls of a dialog template as Qt widgets.
#pragma once

#include <QFont>
#include <functional>

#include "platform/dialog_template.h"
#include "platform/dialog_units.h"

class QWidget;
struct WndImpl;

// The template's font: "MS Sans Serif" (or any name) becomes the system's sans font of that size.
QFont DialogFont(const DialogTemplate& dialogTemplate);
DialogBaseUnits MeasureBaseUnits(const QFont& font);
// Creates the controls in template order (which is the tab order), registers those with an ID
// in impl.controls, sends button clicks to onCommand with the button's ID, sizes the dialog, and
// returns the first control with a tab stop.
QWidget* CreateControls(QWidget* dialog, const DialogTemplate& dialogTemplate, WndImpl& impl,
                        const std::function<void(int)>& onCommand);
