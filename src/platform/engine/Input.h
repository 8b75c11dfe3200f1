#pragma once

// The engine's input device: held keys, touches, the mouse and the screen. The headless game and
// tests set it through HeadlessInput; the camera kit and the interface toolkit read the same
// device, so one injected touch reaches both.

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace Behaviours {

enum class EKeyCode : std::int32_t {
    A = 97,
    D = 100,
    E = 101,
    Q = 113,
    S = 115,
    W = 119,
    LeftShift = 304,
    LeftControl = 306,
};

enum class ETouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    Touch() = default;
    Touch(const Platform::Vector2& position, ETouchPhase phase, std::int32_t fingerId = 0,
          const Platform::Vector2& delta = {})
        : Position(position), Phase(phase), FingerId(fingerId), DeltaPosition(delta) {}

    Platform::Vector2 Position;
    ETouchPhase Phase = ETouchPhase::Stationary;
    std::int32_t FingerId = 0;
    Platform::Vector2 DeltaPosition;
};

class IInput {
public:
    virtual ~IInput() = default;

    virtual bool GetKey(EKeyCode key) const = 0;
    // Whether the key went down in this frame.
    virtual bool GetKeyDown(EKeyCode key) const = 0;
    // Whether any key is held.
    virtual bool AnyKey() const = 0;
    virtual int TouchCount() const = 0;
    // A touch of this frame; index below TouchCount.
    virtual Touch GetTouch(int index) const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // The part of the screen clear of cut-outs, in pixels from the bottom-left corner.
    virtual Platform::Rect SafeArea() const = 0;

    virtual bool MousePresent() const = 0;
    // Buttons 0 to 2: held now, went down or up since the last frame.
    virtual bool GetMouseButton(int button) const = 0;
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;
    virtual Platform::Vector2 MousePosition() const = 0;
};

// Input nobody types: no keys, no touches, no mouse button held, a phone's landscape screen until
// told otherwise. A button's down and up marks and a key's down mark last until NextFrame, which whoever feeds the
// device calls after each frame it ran.
class HeadlessInput final : public IInput {
public:
    static constexpr int MouseButtons = 3;

    bool GetKey(EKeyCode key) const override { return _keys.contains(key); }
    bool GetKeyDown(EKeyCode key) const override { return _keysDown.contains(key); }
    bool AnyKey() const override { return !_keys.empty(); }
    int TouchCount() const override { return static_cast<int>(_touches.size()); }
    Touch GetTouch(int index) const override;
    int ScreenWidth() const override { return _width; }
    int ScreenHeight() const override { return _height; }
    Platform::Rect SafeArea() const override;

    bool MousePresent() const override { return _mousePresent; }
    bool GetMouseButton(int button) const override { return Button(button).held; }
    bool GetMouseButtonDown(int button) const override { return Button(button).down; }
    bool GetMouseButtonUp(int button) const override { return Button(button).up; }
    Platform::Vector2 MousePosition() const override { return _mousePosition; }

    void SetKey(EKeyCode key, bool held);
    void SetTouches(std::vector<Touch> touches) { _touches = std::move(touches); }
    void SetScreenSize(int width, int height);
    // A safe area inside the screen; an empty one means the whole screen again.
    void SetSafeArea(const Platform::Rect& area);
    void SetMousePresent(bool present) { _mousePresent = present; }
    void SetMousePosition(const Platform::Vector2& position) { _mousePosition = position; }
    void SetMouseButton(int button, bool held);
    // Clears this frame's down and up marks of the mouse buttons and the keys.
    void NextFrame();

private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    const ButtonState& Button(int button) const;

    std::set<EKeyCode> _keys;
    std::set<EKeyCode> _keysDown;
    std::vector<Touch> _touches;
    int _width = 1920;
    int _height = 1080;
    Platform::Rect _safeArea;
    bool _mousePresent = false;
    Platform::Vector2 _mousePosition;
    std::array<ButtonState, MouseButtons> _buttons{};
};

} // namespace Behaviours
