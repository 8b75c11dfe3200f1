#pragma once

#include "persistence/saves/keys/ItemSaveEntry.h"

#include <string>
#include <vector>

namespace Ecs::Umpire::Systems {

// What a new character's containers start with, as stored item entries.
class IStartingInventoryProcessor {
public:
    virtual ~IStartingInventoryProcessor() = default;
    // Appends to `entries`; a character with no starting set adds nothing.
    virtual void Fill(const std::string& characterId, std::vector<Saves::ItemSaveEntry>& entries) const = 0;
};

} // namespace Ecs::Umpire::Systems
