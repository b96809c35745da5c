#pragma once

#include <QWidget>
#include <functional>

namespace tarnwick {

// Runs `work` once, soon after `window` has painted for the first time, so
// that what a start can put off does not delay the first picture on screen.
// The work is dropped when the window goes first.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace tarnwick
