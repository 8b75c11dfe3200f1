/*
 * Carries out the script verbs that give, take, count and compare items. The single-item verbs
 * read the item first and, where they use one, a quantity second. The blueprint verbs share
 * BlueprintArguments::FirstLevel, which resolves one or two arguments to an ingredient list that
 * is then added, removed or compared entry by entry. A quest, station, blueprint or player's
 * character that is needed but not found ends the verb with an exception.
 */
#include "progression/dialogues/runtime/verbs/items/ItemTalmisFunctions.h"

#include "character/entities/UmpireContextExtension.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "services/logging/D.h"

#include <string>

namespace Dialogs {

using Orvantis::Languages::Talmis::Value;
using Zelk::Storekeeper::ItemId;

namespace {

constexpr const char* FirstRecipeOnly = "Берётся только первый рецепт!";

// The optional quantity or count after the item: 1 when absent.
std::int32_t QuantityAt(const ItemVerbValues& values, std::size_t index) {
    return values.size() > index ? IntegerAt(values, index) : 1;
}

} // namespace

Value GiveItemTalmisFunction::Execute(const ItemVerbValues& values) {
    // A lone argument is read as a quest id, never as an item, so giving one piece of an item
    // takes an explicit quantity of 1. With two or more arguments the first is the item, and those
    // after the second are ignored.
    if (values.size() == 1) {
        const std::string id = values[0].AsString();
        const Ecs::Quests::Quest* quest = _quests.Find(Ecs::Quests::QuestId(id));
        if (quest == nullptr) throw Platform::Exception("Quest \"" + id + "\" was not found!");
        // Copied: giving may run listeners that reach the quest table.
        const std::vector<Blueprints::Ingredient> rewards = quest->Rewards;
        for (const Blueprints::Ingredient& reward : rewards) Give(reward.Item.Value(), reward.Quantity);
        return Value::Null();
    }
    const std::string item = ArgumentAt(values, 0).AsString();
    Give(item, QuantityAt(values, 1));
    return Value::Null();
}

void GiveItemTalmisFunction::Give(const std::string& item, std::int32_t quantity) {
    // Experience and coins are picked out by id before the general route: experience goes to the
    // character, coins straight into the inventory, and the rest through _give under the player's
    // entity id.
    if (item == Trade::TradeItemIdKeys::ExperienceId) {
        UmpireEntity* player = _umpire.playerEntity();
        if (player == nullptr) throw Platform::Exception("[" + Name() + "] The player's character does not exist!");
        // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded.
        Ecs::Umpire::UmpireContextExtension::ApplyExperience(*player, static_cast<float>(quantity));
        return;
    }
    if (item == "Coins") {
        _inventory.Add(Trade::TradeItemIdKeys::Coins, quantity);
        return;
    }
    // Looked up after the coins branch, so coins can be given while no player's character exists.
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) throw Platform::Exception("[" + Name() + "] The player's character does not exist!");
    // Whatever does not fit goes to the storage; that is still a gift, so the answer is not a failure.
    (void)_give.Give(player->id().Value, ItemId(item), quantity);
}

Value TakeItemTalmisFunction::Execute(const ItemVerbValues& values) {
    const std::string item = ArgumentAt(values, 0).AsString();
    _inventory.Remove(ItemId(item), QuantityAt(values, 1));
    return Value(0);
}

Value HasItemTalmisFunction::Execute(const ItemVerbValues& values) {
    // Three or more arguments are refused. With one, holding a single piece is enough; with two,
    // the count must reach the quantity: holding 3, asking for 3 is true and for 4 false.
    if (values.size() >= 3) {
        throw Platform::Exception("[HasItemTalmisFunction] Cant parse with " + std::to_string(values.size()) +
                                  " arguments!");
    }
    const std::int32_t count = _inventory.Count(ItemId(ArgumentAt(values, 0).AsString()));
    if (values.size() == 1) return Value(count > 0);
    return Value(count >= IntegerAt(values, 1));
}

Value CountItemTalmisFunction::Execute(const ItemVerbValues& values) {
    return Value(_inventory.Count(ItemId(ArgumentAt(values, 0).AsString())));
}

const std::vector<Blueprints::Ingredient>& BlueprintArguments::FirstLevel(const std::string& tag,
                                                                          const ItemVerbValues& values) const {
    Blueprints::BlueprintRef blueprint;
    // Two arguments name a station and take the blueprint from that station; one argument looks it
    // up in the common table. Both paths may leave the reference empty, which the check after the
    // branches catches.
    if (values.size() == 2) {
        const std::string stationId = values[0].AsString();
        const std::string blueprintId = values[1].AsString();
        // The table logs a station it lacks and answers none.
        const Stations::StationRef station = _stations.Get(Stations::StationId(stationId));
        if (!station) throw Platform::Exception(tag + " Station \"" + stationId + "\" was not found!");
        blueprint = station->GetBlueprint(Blueprints::BlueprintId(blueprintId));
    } else if (values.size() == 1) {
        blueprint = _blueprints.Get(Blueprints::BlueprintId(values[0].AsString()));
    } else {
        D::Error(tag, "Cant work with " + std::to_string(values.size()) + " arguments!");
        throw Platform::Exception(tag + " No blueprint to read!");
    }
    if (!blueprint) throw Platform::Exception(tag + " No blueprint to read!");
    // Must come before front(), which is undefined on an empty vector.
    if (blueprint->Levels.empty()) {
        throw Platform::Exception(tag + " Blueprint \"" + blueprint->Id.Value() + "\" has no level!");
    }
    // Only the first level is read, whatever further levels the blueprint has. The reference
    // points into the blueprint's own data.
    return blueprint->Levels.front().Ingredients;
}

Value GiveByBlueprintTalmisFunction::Execute(const ItemVerbValues& values) {
    const std::string tag = "[GiveByBlueprintTalmisFunction]";
    D::Log(tag, FirstRecipeOnly);
    // Taken as a copy, so the loop does not depend on the blueprint's list while the inventory
    // changes.
    const std::vector<Blueprints::Ingredient> ingredients = _blueprint.FirstLevel(tag, values);
    for (const Blueprints::Ingredient& ingredient : ingredients) {
        // What Add returns is handed to _overflow for each ingredient in turn, unlike the coins
        // branch of Give, which does not use it.
        _overflow.Drop(_inventory.Add(ingredient.Item, ingredient.Quantity));
    }
    return Value::True();
}

Value TakeByBlueprintTalmisFunction::Execute(const ItemVerbValues& values) {
    const std::string tag = "[TakeByBlueprintTalmisFunction]";
    D::Log(tag, "Берётся только первый рецепт");
    const std::vector<Blueprints::Ingredient> ingredients = _blueprint.FirstLevel(tag, values);
    for (const Blueprints::Ingredient& ingredient : ingredients) {
        // No counts are compared here; HasItemForBlueprintTalmisFunction answers that question for
        // the same arguments.
        _inventory.Remove(ingredient.Item, ingredient.Quantity);
    }
    return Value::True();
}

Value HasItemForBlueprintTalmisFunction::Execute(const ItemVerbValues& values) {
    const std::string tag = "[HasItemForBlueprintTalmisFunction]";
    D::Log(tag, FirstRecipeOnly);
    for (const Blueprints::Ingredient& ingredient : _blueprint.FirstLevel(tag, values)) {
        // Stops at the first ingredient that falls short; holding exactly the quantity passes. A
        // level without ingredients gives true.
        if (_inventory.Count(ingredient.Item) < ingredient.Quantity) return Value::False();
    }
    return Value::True();
}

} // namespace Dialogs
