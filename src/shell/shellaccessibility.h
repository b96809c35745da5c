#pragma once

namespace tarnwick {

// Makes the window's own views readable by screen readers: the map picture
// as a graphic with its name and description, the report as read-only text
// with its caret and selection (Qt's accessible text interface). Safe to
// call more than once.
void InstallShellAccessibility();

}  // namespace tarnwick
