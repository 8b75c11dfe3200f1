/*
 * Answers the input module's questions from one stored snapshot or from the device behind the base
 * class. Recording starts on, so the device is read until it is switched off.
 */
#include "ui/framework/simpleui/FakeInput.h"

namespace Imra::SimpleUi {

bool FakeInput::GetMouseButtonDown(int button) const {
    return FromSnapshot(button) ? _currentSnapshot.Down : BaseInput::GetMouseButtonDown(button);
}

bool FakeInput::GetMouseButtonUp(int button) const {
    return FromSnapshot(button) ? _currentSnapshot.Up : BaseInput::GetMouseButtonUp(button);
}

bool FakeInput::GetMouseButton(int button) const {
    return FromSnapshot(button) ? _currentSnapshot.Pressed : BaseInput::GetMouseButton(button);
}

// No button is involved here, so the recording switch alone decides.
Platform::Vector2 FakeInput::MousePosition() const {
    return _isRecording ? BaseInput::MousePosition() : _currentSnapshot.Position;
}

float FakeInput::GetAxisRaw(std::string_view) const { return 0.0f; }

bool FakeInput::GetButtonDown(std::string_view) const { return false; }

} // namespace Imra::SimpleUi
