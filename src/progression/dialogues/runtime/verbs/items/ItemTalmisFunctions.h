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

// What GiveItemTalmisFunction keeps.
struct GiveItemTalmisFunctionNeeds {
    UmpireContext& _umpire;
    Trade::IInventory& _inventory;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    const Ecs::Quests::QuestsDatabase& _quests;
};

// "Give" (quest id) hands out the quest's rewards without touching the quest; (item, quantity = 1)
// one item. Experience and coins have their own stores; the rest goes to the player, or to the
// storage when it does not fit.
class GiveItemTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<GiveItemTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit GiveItemTalmisFunction(const GiveItemTalmisFunctionNeeds& needs) : ATalmisFunction("Give"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    void Give(const std::string& item, std::int32_t quantity);
};

// What TakeItemTalmisFunction keeps.
struct TakeItemTalmisFunctionNeeds {
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "Take" (item, quantity = 1): the number 0.
class TakeItemTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<TakeItemTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit TakeItemTalmisFunction(const TakeItemTalmisFunctionNeeds& needs) : ATalmisFunction("Take"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;
};

// What HasItemTalmisFunction keeps.
struct HasItemTalmisFunctionNeeds {
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "Has" (item) any of it; (item, count) at least count.
class HasItemTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<HasItemTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit HasItemTalmisFunction(const HasItemTalmisFunctionNeeds& needs) : ATalmisFunction("Has"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;
};

// What CountItemTalmisFunction keeps.
struct CountItemTalmisFunctionNeeds {
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "Count" (item): how many the player carries.
class CountItemTalmisFunction final : public ATalmisFunction,
                                      private Platform::Di::Keeps<CountItemTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit CountItemTalmisFunction(const CountItemTalmisFunctionNeeds& needs)
        : ATalmisFunction("Count"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;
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

// What GiveByBlueprintTalmisFunction keeps.
struct GiveByBlueprintTalmisFunctionNeeds {
    const Stations::IStationsDatabase& _stations;
    const Blueprints::IBlueprintDatabase& _blueprints;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    Ecs::Storekeeper::IInventoryOverflow& _overflow;
};

// "GiveByBlueprint" (blueprint): the first level's ingredients into the inventory; an ingredient
// without room lands at the player's feet.
class GiveByBlueprintTalmisFunction final : public ATalmisFunction,
                                            private Platform::Di::Keeps<GiveByBlueprintTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit GiveByBlueprintTalmisFunction(const GiveByBlueprintTalmisFunctionNeeds& needs)
        : ATalmisFunction("GiveByBlueprint"), Keeps(needs), _blueprint(needs._stations, needs._blueprints) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    BlueprintArguments _blueprint;
};

// What TakeByBlueprintTalmisFunction keeps.
struct TakeByBlueprintTalmisFunctionNeeds {
    const Stations::IStationsDatabase& _stations;
    const Blueprints::IBlueprintDatabase& _blueprints;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "TakeByBlueprint" (blueprint): the first level's ingredients out of the inventory.
class TakeByBlueprintTalmisFunction final : public ATalmisFunction,
                                            private Platform::Di::Keeps<TakeByBlueprintTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit TakeByBlueprintTalmisFunction(const TakeByBlueprintTalmisFunctionNeeds& needs)
        : ATalmisFunction("TakeByBlueprint"), Keeps(needs), _blueprint(needs._stations, needs._blueprints) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    BlueprintArguments _blueprint;
};

// What HasItemForBlueprintTalmisFunction keeps.
struct HasItemForBlueprintTalmisFunctionNeeds {
    const Stations::IStationsDatabase& _stations;
    const Blueprints::IBlueprintDatabase& _blueprints;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
};

// "HasItemForBlueprint" (blueprint): whether the player holds the first level's ingredients.
class HasItemForBlueprintTalmisFunction final : public ATalmisFunction,
                                                private Platform::Di::Keeps<HasItemForBlueprintTalmisFunctionNeeds> {
public:
    using Injection = ItemVerbInterfaces;

    explicit HasItemForBlueprintTalmisFunction(const HasItemForBlueprintTalmisFunctionNeeds& needs)
        : ATalmisFunction("HasItemForBlueprint"), Keeps(needs), _blueprint(needs._stations, needs._blueprints) {}

    Orvantis::Languages::Talmis::Value Execute(const ItemVerbValues& values) override;

private:
    BlueprintArguments _blueprint;
};

} // namespace Dialogs
