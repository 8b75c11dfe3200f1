#pragma once

// The verbs over the player's items: giving, taking, counting and testing them singly, by a
// quest's rewards or by a blueprint's first level.

#include "economy/store/keys/IInventory.h"
#include "items/entities/inventory/IInventoryOverflow.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"
#include "progression/quests/QuestsDatabase.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/StationsDatabase.h"

#include <string>
#include <vector>

class UmpireContext;

namespace Dialogs {

using ItemVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using ItemVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// "Give" (quest id) hands out the quest's rewards without touching the quest; (item, quantity = 1)
// one item. Experience and coins have their own stores; the rest goes to the player, or to the
// storage when it does not fit.
class GiveItemTalmisFunction final : public ATalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    GiveItemTalmisFunction(UmpireContext& umpire, Trade::IInventory& inventory,
                           ::Storekeeper::PickingUp::ISafeGiveStrategy& give, const Ecs::Quests::QuestsDatabase& quests)
        : ATalmisFunction("Give"), _umpire(umpire), _inventory(inventory), _give(give), _quests(quests) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    void Give(const std::string& item, std::int32_t quantity);

    UmpireContext& _umpire;
    Trade::IInventory& _inventory;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    const Ecs::Quests::QuestsDatabase& _quests;
};

// "Take" (item, quantity = 1): the number 0.
class TakeItemTalmisFunction final : public ATalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    explicit TakeItemTalmisFunction(Ecs::Storekeeper::IPlayerInventory& inventory)
        : ATalmisFunction("Take"), _inventory(inventory) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "Has" (item) any of it; (item, count) at least count.
class HasItemTalmisFunction final : public ATalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    explicit HasItemTalmisFunction(Ecs::Storekeeper::IPlayerInventory& inventory)
        : ATalmisFunction("Has"), _inventory(inventory) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "Count" (item): how many the player carries.
class CountItemTalmisFunction final : public ATalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    explicit CountItemTalmisFunction(Ecs::Storekeeper::IPlayerInventory& inventory)
        : ATalmisFunction("Count"), _inventory(inventory) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// What BlueprintArguments keeps.
struct BlueprintArgumentsNeeds {
    const Stations::IStationsDatabase& _stations;
    const Blueprints::IBlueprintDatabase& _blueprints;
};

// The blueprint a blueprint verb names: (station, blueprint) or (blueprint). A station the table
// lacks, a blueprint of neither, or another count is refused here, so no verb reads a blueprint
// that is not there.
class BlueprintArguments final : private Platform::Di::Keeps<BlueprintArgumentsNeeds> {
public:
    using Keeps::Keeps;

    // The first level's ingredients: only that level counts, whatever the station's level.
    const std::vector<Blueprints::Ingredient>& FirstLevel(const std::string& tag, const ItemVerbValues& values) const;
};

// "GiveByBlueprint" (blueprint): the first level's ingredients into the inventory; an ingredient
// without room lands at the player's feet.
class GiveByBlueprintTalmisFunction final : public ATalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    GiveByBlueprintTalmisFunction(const Stations::IStationsDatabase& stations,
                                  const Blueprints::IBlueprintDatabase& blueprints,
                                  Ecs::Storekeeper::IPlayerInventory& inventory,
                                  Ecs::Storekeeper::IInventoryOverflow& overflow)
        : ATalmisFunction("GiveByBlueprint"), _blueprint(stations, blueprints), _inventory(inventory),
          _overflow(overflow) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    BlueprintArguments _blueprint;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ecs::Storekeeper::IInventoryOverflow& _overflow;
};

// "TakeByBlueprint" (blueprint): the first level's ingredients out of the inventory.
class TakeByBlueprintTalmisFunction final : public ATalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    TakeByBlueprintTalmisFunction(const Stations::IStationsDatabase& stations,
                                  const Blueprints::IBlueprintDatabase& blueprints,
                                  Ecs::Storekeeper::IPlayerInventory& inventory)
        : ATalmisFunction("TakeByBlueprint"), _blueprint(stations, blueprints), _inventory(inventory) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    BlueprintArguments _blueprint;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "HasItemForBlueprint" (blueprint): whether the player holds the first level's ingredients.
class HasItemForBlueprintTalmisFunction final : public ATalmisFunction {
public:
    using Injection = ItemVerbInterfaces;

    HasItemForBlueprintTalmisFunction(const Stations::IStationsDatabase& stations,
                                      const Blueprints::IBlueprintDatabase& blueprints,
                                      Ecs::Storekeeper::IPlayerInventory& inventory)
        : ATalmisFunction("HasItemForBlueprint"), _blueprint(stations, blueprints), _inventory(inventory) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    BlueprintArguments _blueprint;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

} // namespace Dialogs
