/*
 * Splits crafting into questions that leave the player's items alone and actions that change them,
 * behind an interface whose callers need not see the inventory, storage or statistics. Taking the
 * ingredients and handing out the result are also separate calls, so a caller can do the one now
 * and the other later.
 */
#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IStorage;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Blueprints {

// Whether the player can make a recipe, and taking its ingredients and handing out its result.
// Knows nothing of stations. "Held" is what the player's inventory and chest count: the shared
// containers, the belt and the storage.
class IBlueprintCraft {
public:
    virtual ~IBlueprintCraft() = default;
    virtual ECanProduce CanProduceBlueprint(const BlueprintId& blueprint) = 0;
    // Ingredients and space scale with the amount; level, quest and tools are tested once.
    virtual ECanProduce CanProduceEntry(const BlueprintEntry& entry, std::int32_t amount) = 0;
    // Equals Consume followed by ProduceWithoutConsume, so calling it after a separate Consume
    // would take the ingredients twice.
    virtual void Produce(const BlueprintEntry& entry, std::int32_t amount) = 0;
    // Pass the same amount that Consume was given, as nothing remembers it between the two calls.
    virtual void ProduceWithoutConsume(const BlueprintEntry& entry, std::int32_t amount) = 0;
    virtual void Consume(const BlueprintEntry& entry, std::int32_t amount) = 0;
    virtual bool IsEnoughSpace(const BlueprintEntry& entry, std::int32_t amount) = 0;
    // Returns what is held, not what is needed: an ingredient asking for 5 with 2 held comes back
    // as 2.
    virtual std::vector<Ingredient> CountIngredients(const IBlueprintIngredients& ingredients) = 0;
    virtual std::vector<Ingredient> CountIngredients(const std::vector<Ingredient>& ingredients) = 0;
};

// The statistics key that tells a quest is complete: a count of 0 means not.
std::string QuestCompleteKey(const std::string& quest);

// What BlueprintCraft keeps.
struct BlueprintCraftNeeds {
    ::Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    ::Trade::IStorage& _storage;
    UmpireContext& _umpire;
    ::Zelk::Storekeeper::IItemsDatabase& _items;
    ::Zelk::Statistics::IStatistics& _statistics;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    IDrawingsLearnProcessor& _drawings;
};

// Stores no results between calls, so an answer describes the inventory at that moment and can go
// stale once it changes.
class BlueprintCraft final : public IBlueprintCraft, private Platform::Di::Keeps<BlueprintCraftNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintCraft>;

    BlueprintCraft(const BlueprintCraftNeeds& needs, ::Shared::SharedContextProvider& shared);

    ECanProduce CanProduceBlueprint(const BlueprintId& blueprint) override;
    ECanProduce CanProduceEntry(const BlueprintEntry& entry, std::int32_t amount) override;
    void Produce(const BlueprintEntry& entry, std::int32_t amount) override;
    void ProduceWithoutConsume(const BlueprintEntry& entry, std::int32_t amount) override;
    void Consume(const BlueprintEntry& entry, std::int32_t amount) override;
    bool IsEnoughSpace(const BlueprintEntry& entry, std::int32_t amount) override;
    std::vector<Ingredient> CountIngredients(const IBlueprintIngredients& ingredients) override;
    std::vector<Ingredient> CountIngredients(const std::vector<Ingredient>& ingredients) override;

private:
    // Used to set the HUD mark on the storage button; held by reference, so the context has to
    // outlive this object.
    SharedContext& _shared;
};

} // namespace Blueprints
