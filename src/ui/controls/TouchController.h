#pragma once

#include "platform/di/Injection.h"
#include "ui/hud/keys/TouchEvent.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Behaviours {
class IInput;
}

namespace Ui::Controls {

using Ui::Hud::TouchEvent;

// The fingers on a touch surface, by finger id, for the pinch and rotate gestures of the building
// and map cameras. The first and second fingers are taken in the order they arrived.
class ITouchController {
public:
    virtual ~ITouchController() = default;

    virtual int Count() const = 0;
    // The first and the second finger's latest record; asking for a finger that is not there fails.
    virtual const TouchEvent& TouchA() const = 0;
    virtual const TouchEvent& TouchB() const = 0;
    virtual void SetTouch(const TouchEvent& e) = 0;
    virtual void RemoveTouch(const TouchEvent& e) = 0;
    virtual void PutAnchor(const TouchEvent& e) = 0;
};

class ATouchController : public ITouchController {
public:
    ATouchController();

    int Count() const override { return static_cast<int>(_fingers.size()); }
    const TouchEvent& TouchA() const override { return Nth(0, "TouchA"); }
    const TouchEvent& TouchB() const override { return Nth(1, "TouchB"); }
    // Forgets the record's finger; nothing when it is not recorded.
    void RemoveTouch(const TouchEvent& e) override;

    // Each finger's latest record.
    std::unordered_map<std::int32_t, TouchEvent> Touches;

protected:
    // A new finger is appended to the arrival order; the latest record of a finger wins.
    void WriteTouch(const TouchEvent& e);
    void Forget(std::int32_t finger);

private:
    const TouchEvent& Nth(std::size_t index, const char* name) const;

    std::vector<std::int32_t> _fingers;
};

// What TouchController keeps.
struct TouchControllerNeeds {
    const Behaviours::IInput& _input;
};

class TouchController final : public ATouchController, private Platform::Di::Keeps<TouchControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITouchController>;

    // The finger the map's touch panel anchors its gestures to.
    static constexpr std::int32_t AnchorFinger = 1;

    using Keeps::Keeps;

    void SetTouch(const TouchEvent& e) override { WriteTouch(e); }
    // With exactly one finger on the screen, the anchor finger's record goes (whatever the record
    // given), so a gesture never keeps a finger that was lifted.
    void PutAnchor(const TouchEvent& e) override;
};

} // namespace Ui::Controls
