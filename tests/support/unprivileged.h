// Runs a piece of a test as an ordinary user, so that file permissions apply even when the tests
// run as root (as they do on CI machines).
#pragma once

#include <functional>

// Runs body in a child process that first becomes "nobody" when the tests run as root; returns
// the child's exit status (the value body returned), or 98 / 99 when the child failed itself.
int RunUnprivileged(const std::function<int()>& body);
