#pragma once

#include "core/databases/AContainerDatabase.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/Ingredient.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Databases {

// Which items a new player's container of one type starts with.
struct ContainerIngredientsEntry {
    Ecs::Storekeeper::EContainerType Container = Ecs::Storekeeper::EContainerType::None;
    std::vector<Blueprints::Ingredient> Ingredients;
};

// One starting set.
struct StartingInventoryEntry {
    std::string Id;
    std::vector<ContainerIngredientsEntry> All;
};

using IStartingInventory = ::Databases::IDatabase<std::string, std::vector<ContainerIngredientsEntry>>;

} // namespace Ecs::Databases

namespace Ecs::Umpire::Systems {

// The starting sets as authored, in order.
struct StartingInventoryAsset {
    std::vector<Ecs::Databases::StartingInventoryEntry> All;

    // From the content table: an array of {"Id", "All": [{"Container", "Ingredients": [{"Item",
    // "Quantity"}]}]}. Ranges: "Id" not empty and unique; "Container" the number of a member of
    // EContainerType; "Item" not empty; "Quantity" above 0. Faults name the file, row and field.
    static StartingInventoryAsset Load(const std::filesystem::path& file);
    static StartingInventoryAsset Parse(std::string_view text, std::string_view fileName);
};

} // namespace Ecs::Umpire::Systems

namespace Ecs::Databases {

// What StartingInventory keeps.
struct StartingInventoryNeeds {
    const Ecs::Umpire::Systems::StartingInventoryAsset& _asset;
};

// From a starting set's id to what its containers hold. A set listed twice stops construction.
class StartingInventory final
    : public ::Databases::AContainerDatabase<std::string, std::vector<ContainerIngredientsEntry>>,
      private Platform::Di::Keeps<StartingInventoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartingInventory, Platform::Di::IDisposable>;

    explicit StartingInventory(const StartingInventoryNeeds& needs);
};

} // namespace Ecs::Databases
