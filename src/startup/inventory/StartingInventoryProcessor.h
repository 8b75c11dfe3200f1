#pragma once

#include "persistence/saves/IStartingInventoryProcessor.h"
#include "persistence/saves/keys/IContainerSettings.h"
#include "platform/di/Injection.h"
#include "startup/inventory/StartingInventory.h"

namespace Ecs::Umpire::Systems {

// What StartingInventoryProcessor keeps.
struct StartingInventoryProcessorNeeds {
    Ecs::Databases::IStartingInventory& _startingInventory;
    Ecs::Databases::IContainerSettings& _containerSettings;
};

// A character's starting set as stored item entries: one entry per ingredient, in the cell of its
// position in the set (an ingredient with nothing to give leaves its cell empty), with the item's
// own durability and the cells the item brings.
class StartingInventoryProcessor final : public IStartingInventoryProcessor,
                                         private Platform::Di::Keeps<StartingInventoryProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartingInventoryProcessor>;

    using Keeps::Keeps;

    void Fill(const std::string& characterId, std::vector<Saves::ItemSaveEntry>& entries) const override;
};

} // namespace Ecs::Umpire::Systems
