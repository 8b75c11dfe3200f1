#pragma once

// The engine's input as the camera kit reads it: held keys, touches and the screen size. Nothing
// in the engine layer reads a device yet, so the headless game and tests set it through
// HeadlessInput.

#include "platform/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace Behaviours {

enum class EKeyCode : std::int32_t { LeftShift = 304, LeftControl = 306 };

enum class ETouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    Platform::Vector2 Position;
    ETouchPhase Phase = ETouchPhase::Stationary;
};

class IInput {
public:
    virtual ~IInput() = default;

    virtual bool GetKey(EKeyCode key) const = 0;
    virtual int TouchCount() const = 0;
    // A touch of this frame; index below TouchCount.
    virtual Touch GetTouch(int index) const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
};

// Input nobody types: no keys, no touches, a phone's landscape screen until told otherwise.
class HeadlessInput final : public IInput {
public:
    bool GetKey(EKeyCode key) const override { return _keys.contains(key); }
    int TouchCount() const override { return static_cast<int>(_touches.size()); }
    Touch GetTouch(int index) const override;
    int ScreenWidth() const override { return _width; }
    int ScreenHeight() const override { return _height; }

    void SetKey(EKeyCode key, bool held);
    void SetTouches(std::vector<Touch> touches) { _touches = std::move(touches); }
    void SetScreenSize(int width, int height);

private:
    std::set<EKeyCode> _keys;
    std::vector<Touch> _touches;
    int _width = 1920;
    int _height = 1080;
};

} // namespace Behaviours
