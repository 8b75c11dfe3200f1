/*
 * Keeps each finger's latest record in a map and the fingers' order of arrival in a list.
 * WriteTouch and Forget change both together, which lets Nth turn a place in the order into a
 * record.
 */
#include "ui/controls/TouchController.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/Input.h"

#include <algorithm>
#include <string>

namespace Ui::Controls {

ATouchController::ATouchController() {
    Touches.reserve(2);
    _fingers.reserve(2);
}

void ATouchController::WriteTouch(const TouchEvent& e) {
    auto [place, added] = Touches.try_emplace(e.Finger, e);
    if (added) {
        // Only a finger's first record sets its place; later ones leave the order alone.
        _fingers.push_back(e.Finger);
    } else {
        place->second = e;
    }
}

void ATouchController::RemoveTouch(const TouchEvent& e) { Forget(e.Finger); }

void ATouchController::Forget(std::int32_t finger) {
    if (Touches.erase(finger) == 0) return;
    // The rest close up: with fingers 4 and 7, forgetting 4 makes 7 the one TouchA returns.
    _fingers.erase(std::remove(_fingers.begin(), _fingers.end(), finger), _fingers.end());
}

const TouchEvent& ATouchController::Nth(std::size_t index, const char* name) const {
    if (index >= _fingers.size()) {
        // The message counts from 1: TouchB with one finger down reads "finger 2 of 1".
        throw Platform::Exception("[TouchController] " + std::string(name) + " asked for finger " +
                                      std::to_string(index + 1) + " of " + std::to_string(_fingers.size()),
                                  "Check Count before reading a finger");
    }
    // Every finger listed has its touch: both change together.
    const auto touch = Touches.find(_fingers[index]);
    VARNHOLT_ASSERT(touch != Touches.end(), "a listed finger has its touch");
    return touch->second;
}

void TouchController::PutAnchor(const TouchEvent&) {
    if (_input.TouchCount() == 1) Forget(AnchorFinger);
}

} // namespace Ui::Controls
