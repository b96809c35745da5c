#pragma once

#include <optional>

namespace tarnwick {

struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The keyboard's lock indicators; nullopt where the window system does not
// tell them (no X display).
std::optional<LockKeyState> QueryLockKeyState();

}  // namespace tarnwick
