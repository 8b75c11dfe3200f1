/*
 * Answers whether a recipe can be made, and moves the items when it is. The checks change nothing;
 * Consume and ProduceWithoutConsume do the two halves of the work, and Produce runs them in turn.
 * None of these three repeats the checks, so a caller has to ask CanProduceBlueprint and
 * CanProduceEntry first.
 */
#include "world/stations/craft/BlueprintCraft.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ItemServices.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Blueprints {

std::string QuestCompleteKey(const std::string& quest) { return "Quest.Complete." + quest; }

BlueprintCraft::BlueprintCraft(const BlueprintCraftNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

ECanProduce BlueprintCraft::CanProduceBlueprint(const BlueprintId& blueprint) {
    if (_drawings.IsDrawingNullOrLearnt(blueprint)) return ECanProduce::Success;
    return ECanProduce::FailedDrawingNotLearnt;
}

// The first failing test decides the answer, in the order level, quest, tools, ingredients, space,
// so a player short of both level and resources is told of the level. The drawing is not looked at
// here.
ECanProduce BlueprintCraft::CanProduceEntry(const BlueprintEntry& entry, std::int32_t amount) {
    if (!::Ecs::Umpire::UmpireContextExtension::HasPlayerSufficientLevel(_umpire, entry.RequiredPlayerLevel))
        return ECanProduce::FailedDuePlayerLevel;
    if (!entry.RequiredQuestId.Value().empty() &&
        _statistics.GetEntry(QuestCompleteKey(entry.RequiredQuestId.Value())).Count == 0)
        return ECanProduce::FailedQuestNotComplete;
    // One of each tool is enough whatever the amount, and Consume leaves tools alone.
    for (const ::Zelk::Storekeeper::ItemId& tool : entry.Tools)
        if (_inventory.Count(tool) == 0) return ECanProduce::FailedDueTheTools;
    // For an amount of 3 and a quantity of 4, holding 11 fails and 12 passes.
    for (const Ingredient& ingredient : entry.Ingredients) {
        // Counts are 32-bit: a huge amount is simply more than anyone holds.
        const std::int64_t needed = static_cast<std::int64_t>(amount) * ingredient.Quantity;
        if (_inventory.Count(ingredient.Item) < needed) return ECanProduce::FailedDueTheResources;
    }
    if (!IsEnoughSpace(entry, amount)) return ECanProduce::FailedDueTheSpace;
    return ECanProduce::Success;
}

void BlueprintCraft::Produce(const BlueprintEntry& entry, std::int32_t amount) {
    // Ingredients go first, so the result is handed to an inventory that no longer holds them.
    Consume(entry, amount);
    ProduceWithoutConsume(entry, amount);
}

void BlueprintCraft::ProduceWithoutConsume(const BlueprintEntry& entry, std::int32_t amount) {
    const RangeIngredient& result = entry.MainResult();
    const std::int32_t quantity = amount * result.Quantity;
    // Boosters bypass the give strategy and go straight to the storage, whose HUD button is then
    // marked.
    if (_items.Get(result.Item).Type != ::Zelk::Storekeeper::EItemType::Booster) {
        (void)_give.GiveToPlayer(result.Item, quantity); // what does not fit goes to the storage whole
        return;
    }
    // The storage takes any quantity; its entry is not needed here.
    (void)_storage.Add(result.Item, quantity);
    ::Ecs::Shared::SharedContextExtensions::SetHudMark(_shared, ::Ecs::Shared::EHudOrganizerButton::Storage, true);
}

void BlueprintCraft::Consume(const BlueprintEntry& entry, std::int32_t amount) {
    for (const Ingredient& ingredient : entry.Ingredients)
        _inventory.Remove(ingredient.Item, amount * ingredient.Quantity);
}

// Tests the inventory as it stands: room that a later Consume would free is not counted.
bool BlueprintCraft::IsEnoughSpace(const BlueprintEntry& entry, std::int32_t amount) {
    const RangeIngredient& result = entry.MainResult();
    return _inventory.IsEnoughSpace(result.Item, amount * result.Quantity);
}

std::vector<Ingredient> BlueprintCraft::CountIngredients(const IBlueprintIngredients& ingredients) {
    return CountIngredients(ingredients.GetIngredients());
}

std::vector<Ingredient> BlueprintCraft::CountIngredients(const std::vector<Ingredient>& ingredients) {
    std::vector<Ingredient> held;
    held.reserve(ingredients.size());
    // One entry per ingredient in the same order, with the quantity now meaning the amount held;
    // an item the player lacks stays in the list.
    for (const Ingredient& ingredient : ingredients)
        held.push_back({ingredient.Item, _inventory.Count(ingredient.Item)});
    return held;
}

} // namespace Blueprints
