/*
 * Holds the state that HeadlessInput hands out through IInput. Setters turn a change of held state
 * into down and up marks, which gather until NextFrame clears them. Setting a bad button, size or
 * area throws, as does reading a touch out of range.
 */
#include "platform/engine/Input.h"

#include "platform/core/Exception.h"

#include <string>

namespace Behaviours {

Touch HeadlessInput::GetTouch(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _touches.size()) {
        throw Platform::Exception("[Input] No touch " + std::to_string(index) + " of " +
                                  std::to_string(_touches.size()));
    }
    return _touches[static_cast<std::size_t>(index)];
}

Platform::Rect HeadlessInput::SafeArea() const {
    // An area without width or height stands for the whole screen, worked out here so that it
    // follows a later SetScreenSize.
    if (_safeArea.width <= 0.0f || _safeArea.height <= 0.0f) {
        return {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
    }
    return _safeArea;
}

void HeadlessInput::SetKey(EKeyCode key, bool held) {
    if (held) {
        // A key already held is not inserted again, so repeating it gives no second down mark.
        if (_keys.insert(key).second) _keysDown.insert(key);
    } else {
        _keys.erase(key);
    }
}

void HeadlessInput::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw Platform::Exception("[Input] A screen of " + std::to_string(width) + " by " + std::to_string(height) +
                                  " pixels");
    }
    _width = width;
    _height = height;
}

void HeadlessInput::SetSafeArea(const Platform::Rect& area) {
    // Checked against the current size, so set the screen size first.
    if (area.width < 0.0f || area.height < 0.0f || area.x < 0.0f || area.y < 0.0f ||
        area.XMax() > static_cast<float>(_width) || area.YMax() > static_cast<float>(_height)) {
        throw Platform::Exception("[Input] A safe area outside the screen");
    }
    _safeArea = area;
}

const HeadlessInput::ButtonState& HeadlessInput::Button(int button) const {
    static const ButtonState none;
    // Reading an unknown button gives an idle state, where SetMouseButton throws.
    if (button < 0 || button >= MouseButtons) return none;
    return _buttons[static_cast<std::size_t>(button)];
}

void HeadlessInput::SetMouseButton(int button, bool held) {
    if (button < 0 || button >= MouseButtons) {
        throw Platform::Exception("[Input] No mouse button " + std::to_string(button));
    }
    auto& state = _buttons[static_cast<std::size_t>(button)];
    // Only a change leaves a mark; a press and release within one frame leaves both.
    if (state.held == held) return;
    state.held = held;
    if (held) {
        state.down = true;
    } else {
        state.up = true;
    }
}

void HeadlessInput::NextFrame() {
    for (auto& state : _buttons) state.down = state.up = false;
    _keysDown.clear();
}

} // namespace Behaviours
