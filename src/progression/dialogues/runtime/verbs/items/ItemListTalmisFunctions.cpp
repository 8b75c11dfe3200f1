/*
 * Turns script arguments into a single ItemsSignal fired on the bus, holding either a list of
 * ingredients or a quest id, together with a label key, a flag and a text colour. The constructors
 * declare that signal, so it exists before an Execute fires it. The quest verbs read a reward list
 * from the quest table and fire through the shared InnerExecute, while the inventory and blueprint
 * verbs fire for themselves. Scripts get null back from each verb, so the signal is the whole
 * result.
 */
#include "progression/dialogues/runtime/verbs/items/ItemListTalmisFunctions.h"

#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "services/logging/D.h"

#include <utility>

namespace Dialogs {

using Orvantis::Languages::Talmis::Value;
using Ui::Styles::ETextType;

namespace {

// Declared by whichever of the window's drawers and the verbs comes first; a scene without the
// window's drawers hears nobody.
void DeclareItemsSignal(Platform::Di::SignalBus& bus) {
    // Several verbs share one bus and each constructor comes through here, so only the first one
    // declares the signal.
    if (!bus.IsDeclared<ItemsSignal>()) bus.DeclareSignal<ItemsSignal>().OptionalSubscriber();
}

// One ingredient per (item, quantity) pair from the first argument on.
std::vector<Blueprints::Ingredient> Pairs(const ItemVerbValues& values) {
    std::vector<Blueprints::Ingredient> items;
    items.reserve(values.size() / 2);
    // Testing i + 1 keeps both reads inside the vector. Four values, wood, 3, stone, 2, give two
    // ingredients, at i = 0 and i = 2.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        items.push_back({Zelk::Storekeeper::ItemId(values[i].AsString()), IntegerAt(values, i + 1)});
    }
    return items;
}

void RefuseCount(const ItemVerbValues& values, std::size_t expected) {
    // Must run before a quest verb indexes values, since operator[] has no bounds check.
    if (values.size() != expected) {
        throw Platform::Exception("Cant work with " + std::to_string(values.size()) + " arguments!");
    }
}

} // namespace

AItemsTalmisFunction::AItemsTalmisFunction(Platform::Di::ByHand, std::string name,
                                           const AItemsTalmisFunctionNeeds& needs, std::string key)
    : ATalmisFunction(std::move(name)), Keeps(needs), _key(std::move(key)) {
    DeclareItemsSignal(_bus);
}

Value AItemsTalmisFunction::Execute(const ItemVerbValues& values) {
    // No arguments at all is an even count, so it still fires a signal, with an empty list.
    if (values.size() % 2 != 0) return Value::Null();
    return InnerExecute(Pairs(values), ETextType::Orange);
}

Value AItemsTalmisFunction::InnerExecute(std::vector<Blueprints::Ingredient> items, ETextType color) {
    _bus.Fire(ItemsSignal(std::move(items), _key, false, color));
    return Value::Null();
}

std::vector<Blueprints::Ingredient> AItemsTalmisFunction::Rewards(const Ecs::Quests::QuestsDatabase& quests,
                                                                  const std::string& quest) const {
    const Ecs::Quests::Quest* found = quests.Find(Ecs::Quests::QuestId(quest));
    if (found == nullptr) throw Platform::Exception("[" + Name() + "] Quest \"" + quest + "\" was not found!");
    // Returned by value, so InnerExecute can move the list into the signal while the quest table
    // keeps its own.
    return found->Rewards;
}

Value ShowQuestRequiredTalmisFunction::Execute(const ItemVerbValues& values) {
    RefuseCount(values, 1);
    return InnerExecute(Rewards(_quests, values[0].AsString()), ETextType::Orange);
}

ETextType ShowQuestRewardTalmisFunction::GetColor(std::string_view word) {
    return word == "Gray" ? ETextType::GrayC3C3C3 : ETextType::Orange;
}

Value ShowQuestRewardTalmisFunction::Execute(const ItemVerbValues& values) {
    RefuseCount(values, 3);
    // InnerExecute reads the label from _key, so it has to be set before that call. It replaces
    // the constructor's key and stays until the next call.
    _key = values[2].AsString();
    const ETextType color = GetColor(values[1].AsString());
    return InnerExecute(Rewards(_quests, values[0].AsString()), color);
}

AItemsFromInventoryTalmisFunction::AItemsFromInventoryTalmisFunction(
    Platform::Di::ByHand, std::string name, const AItemsFromInventoryTalmisFunctionNeeds& needs, std::string key)
    : ATalmisFunction(std::move(name)), Keeps(needs), _key(std::move(key)) {
    DeclareItemsSignal(_bus);
}

Value AItemsFromInventoryTalmisFunction::Execute(const ItemVerbValues& values) {
    // One is an odd count, so the quest form has to be picked out before the parity test below.
    // Three, five and so on fall through to the error log, and the script carries on.
    if (values.size() == 1) {
        // The window's drawers look the quest up themselves.
        _bus.Fire(ItemsSignal(Ecs::Quests::QuestId(values[0].AsString()), _key, false, ETextType::Orange));
        return Value::Null();
    }
    if (values.size() % 2 == 0) {
        _bus.Fire(ItemsSignal(Pairs(values), _key, true, ETextType::Orange));
        return Value::Null();
    }
    std::string arguments;
    for (const Value& value : values) {
        if (!arguments.empty()) arguments += ", ";
        arguments += value.AsString();
    }
    D::Error("[AItemsFromInventoryTalmisFunction]", "Cant parse values", arguments);
    return Value::Null();
}

RequireByBlueprintTalmisFunction::RequireByBlueprintTalmisFunction(const RequireByBlueprintTalmisFunctionNeeds& needs)
    : ATalmisFunction("RequiredByBlueprint"), Keeps(needs), _blueprint(needs._stations, needs._blueprints) {
    DeclareItemsSignal(_bus);
}

Value RequireByBlueprintTalmisFunction::Execute(const ItemVerbValues& values) {
    const std::string tag = "[RequireByBlueprintTalmisFunction]";
    D::Log(tag, "Берётся только первый рецепт!");
    // FirstLevel returns a reference into the blueprint; this copy is what gets moved into the
    // signal. If it throws, nothing is fired.
    std::vector<Blueprints::Ingredient> items = _blueprint.FirstLevel(tag, values);
    _bus.Fire(ItemsSignal(std::move(items), _key, true, ETextType::Orange));
    return Value::Null();
}

} // namespace Dialogs
