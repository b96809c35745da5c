/*
 * Reads the Caps, Num and Scroll Lock indicators through the X keyboard extension, using the
 * display Qt already holds. Where Qt has no application or no X display, it reports nothing at
 * all.
 */
#include "shell/lockkeystate.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

// After the Qt headers: Xlib defines macros that clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tarnwick {

namespace {

bool IndicatorOn(Display* display, const char* name) {
    // With only_if_exists set to True, a name the server has never interned gives 0, and that
    // counts as off.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0) return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
    return on != False;
}

}  // namespace

std::optional<LockKeyState> QueryLockKeyState() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    if (x11 == nullptr || x11->display() == nullptr) return std::nullopt;
    Display* display = x11->display();
    LockKeyState state;
    state.caps = IndicatorOn(display, "Caps Lock");
    state.num = IndicatorOn(display, "Num Lock");
    state.scroll = IndicatorOn(display, "Scroll Lock");
    return state;
}

}  // namespace tarnwick
