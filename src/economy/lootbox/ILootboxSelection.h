#pragma once

// How the crate rules reach the slot the loot-crate station shows: the station's presenter
// implements it, so the rules need not know the window.

#include <cstdint>

namespace Ecs::Lootbox {

class ILootboxSelection {
public:
    virtual ~ILootboxSelection() = default;
    // Shows the slot at that position (its Index order in the panel).
    virtual void SelectIndex(std::int32_t index) = 0;
    // Tells the panel the selected slot changed, so it redraws what it shows.
    virtual void RefreshSelection() = 0;
};

} // namespace Ecs::Lootbox
