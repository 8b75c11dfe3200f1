#pragma once

#include "persistence/saves/IStartingInventoryProcessor.h"
#include "persistence/saves/keys/IContainerSettings.h"
#include "platform/di/Injection.h"
#include "startup/inventory/StartingInventory.h"

namespace Ecs::Umpire::Systems {

// A character's starting set as stored item entries: one entry per ingredient, in the cell of its
// position in the set (an ingredient with nothing to give leaves its cell empty), with the item's
// own durability and the cells the item brings.
class StartingInventoryProcessor final : public IStartingInventoryProcessor {
public:
    using Injection = Platform::Di::Interfaces<IStartingInventoryProcessor>;

    StartingInventoryProcessor(Ecs::Databases::IStartingInventory& startingInventory,
                               Ecs::Databases::IContainerSettings& containerSettings)
        : _startingInventory(startingInventory), _containerSettings(containerSettings) {}

    void Fill(const std::string& characterId, std::vector<Saves::ItemSaveEntry>& entries) const override;

private:
    Ecs::Databases::IStartingInventory& _startingInventory;
    Ecs::Databases::IContainerSettings& _containerSettings;
};

} // namespace Ecs::Umpire::Systems
