/*
 * Draws the selected blueprint for the craft panel and carries out its craft and track requests.
 * The selection lives in the presenter, and results go back through the presenter's properties, so
 * the model never touches the view. A craft runs in a fixed order: check, produce, toast,
 * parameters and rewards, analytics, progress bar, and last a fire of the blueprint property that
 * redraws everything against what the craft left.
 */
#include "ui/stations/BlueprintCraftModel.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/stations/BlueprintParameterDrawers.h"
#include "ui/stations/BlueprintTracking.h"
#include "ui/stations/BonusSetDrawer.h"
#include "ui/stations/IngredientPanel.h"
#include "world/stations/craft/BlueprintCraft.h"

namespace Stations::Ui {

using ::Blueprints::ECanProduce;

} // namespace Stations::Ui

namespace Ecs::Analytics {

void CraftAnalytics::OnCraft(const ::Zelk::Storekeeper::ItemId& item, const ::Blueprints::Blueprint& blueprint) {
    _statistics.IncrementValue("Blueprint.Crafted", 1);
    _statistics.IncrementValue("Blueprint.Crafted." + item.Value(), 1);
    // The type is looked up only for an item the database has; for any other item this counter is
    // skipped and the rest still count.
    if (_items.Has(item))
        _statistics.IncrementValue("Blueprint.Crafted." + ::Zelk::Storekeeper::ToString(_items.Get(item).Type), 1);
    _statistics.IncrementValue("Crafted." + blueprint.Id.Value(), 1);
    // Read after the increment above, so the count includes this craft. The first one reads 1 and
    // sends both FirstCraft and Crafted; the second reads 2 and sends Crafted alone. The amount
    // goes out with either.
    const std::int32_t count = _statistics.GetEntry("Blueprint.Crafted").Count;
    const auto send = [this](const char* parameter, const std::string& value) {
        _analytics.Create("Progress").SubEvent("InventoryCraft").SetParameter(parameter, value).Flush();
    };
    if (count == 1) send("FirstCraft", item.Value());
    send("Crafted", item.Value());
    _analytics.Create("Progress").SubEvent("InventoryCraft").SetParameter("Amount", count).Flush();
}

} // namespace Ecs::Analytics

namespace Stations::Ui {

BlueprintCraftModel::BlueprintCraftModel(const BlueprintCraftModelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

void BlueprintCraftModel::Activate(const std::string& parentName) {
    _parameters.FindParameterEntities(parentName);
    _ingredients.Initialize(parentName + ".Ingredients");
}

void BlueprintCraftModel::OnBlueprintChanged(const BlueprintElementPtr& element) {
    if (element == nullptr || element->Blueprint == nullptr) return;
    const ::Blueprints::Blueprint& blueprint = *element->Blueprint;
    const ::Blueprints::BlueprintEntry& entry = blueprint.Level(element->LevelSelected);
    // The result of the highest level is passed along with that of the selected level, so the
    // drawers have both at hand.
    _parameters.Draw(entry.ResultItem(), blueprint.Level(element->LevelMaximum).ResultItem(), EDrawerType::Craft);
    _bonusSets.Draw(element->BonusSetTag);
    // The entry is checked only after the blueprint itself has passed, so a refusal of the whole
    // blueprint is the one published and is not overwritten by one about the entry.
    ECanProduce state = _craft.CanProduceBlueprint(blueprint.Id);
    if (state == ECanProduce::Success) state = _craft.CanProduceEntry(entry, 1);
    _presenter.CanProduceState.Value(state);
    _ingredients.Refresh(entry.Ingredients);
    MarkAsViewed(*element);
    _presenter.IsTracking.Value(_tracking.IsTracking(blueprint, entry));
}

void BlueprintCraftModel::MarkAsViewed(BlueprintElement& element) {
    element.IsNew = false;
    SharedEntity* opened = _shared.openedBlueprintsEntity();
    if (opened == nullptr) return;
    if (auto* state = opened->openedBlueprints().Dictionary.Find(element.Blueprint->Id))
        *state = Ecs::Shared::EOpenedState::Viewed;
}

void BlueprintCraftModel::OnCraft() {
    const BlueprintElementPtr element = _presenter.Blueprint.Value();
    if (element == nullptr || element->Blueprint == nullptr) return;
    const ::Blueprints::Blueprint& blueprint = *element->Blueprint;
    const ::Blueprints::BlueprintEntry& entry = blueprint.GetEntryForStation();
    // Both checks run again here, because CanProduceState dates from the last redraw and the
    // inventory may have changed since.
    if (_craft.CanProduceBlueprint(blueprint.Id) != ECanProduce::Success ||
        _craft.CanProduceEntry(entry, 1) != ECanProduce::Success)
        throw Platform::Exception(RefusedMessage);
    _craft.Produce(entry, 1);

    // The toast shows the main result alone: a quantity of 3 reads "+3", with the item id as both
    // its name and its icon.
    const ::Blueprints::RangeIngredient& result = entry.MainResult();
    ::Ui::InventoryUi::TemporaryMessageEntry toast("Name", result.Item.Value(), "+" + std::to_string(result.Quantity));
    toast.IconId = result.Item.Value();
    toast.Style = ::Ui::Styles::ETextType::Orange;
    _messages.Entry(toast);

    // Without a player entity that has an id, the parameters and rewards are skipped, but the
    // craft stands and is still reported.
    if (UmpireEntity* player = _umpire.playerEntity(); player != nullptr && player->hasId()) {
        if (!entry.Parameters.empty()) _evaluator.Consume(player->id().Value, 0.0f, entry.Parameters);
        if (!entry.Rewards.empty()) _evaluator.Evaluate(player->id().Value, 0.0f, entry.Rewards);
    }
    _analytics.OnCraft(result.Item, blueprint);
    _presenter.ShowProgress.Fire(1.0f);
    // The selection stays the same; the fire runs OnBlueprintChanged again, so the craft check and
    // the ingredients reflect what Produce has just used.
    _presenter.Blueprint.Fire();
}

void BlueprintCraftModel::OnTrack() {
    const BlueprintElementPtr element = _presenter.Blueprint.Value();
    if (element == nullptr || element->Blueprint == nullptr) return;
    const ::Blueprints::Blueprint& blueprint = *element->Blueprint;
    const ::Blueprints::BlueprintEntry& entry = blueprint.GetEntryForStation();
    // The tracking quest is read back through IsTracking below.
    (void)_tracking.Track(blueprint, entry);
    _presenter.IsTracking.Value(_tracking.IsTracking(blueprint, entry));
}

// The selection outlives a closed window, so showing the panel redraws it instead of relying on
// what was drawn before.
void BlueprintCraftModel::OnShow() { _presenter.Blueprint.Fire(); }

} // namespace Stations::Ui
