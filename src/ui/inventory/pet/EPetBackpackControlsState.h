#pragma once

#include <cstdint>

namespace Ui::Pet {

// What the bag area of the pet panel offers.
enum class EPetBackpackControlsState : std::int32_t {
    // No bag worn and none to put on: make one.
    NoBag = 0,
    // A bag worn while the dog is on duty: the transfer buttons.
    HasBag = 1,
    // No bag worn, but the player has one for the dog: put it on.
    BagInABag = 2,
    // At the base with a load that fits into the chests and the player's inventory.
    NeedToEmpty = 3,
    // At the base with a load that does not fit.
    CantEmpty = 4,
    // At the base with an empty bag: take the dog along.
    Take = 5,
};

} // namespace Ui::Pet
