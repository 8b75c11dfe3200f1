/*
 * Fills the hint body of a quest from its entity and the entities of its conditions. The drawers
 * write one row per visible condition, hide the leftover rows, run the sub-processors and finish
 * by showing the view and rebuilding its layout. The task and map drawers share the base class's
 * pass and differ in SetView, while the blueprint drawer runs its own pass with icons and raw
 * values. The view is reused between hints, so whatever a pass leaves unset keeps its earlier
 * state. Drawers that put a click on the button keep its token and remove the listener on
 * disposal.
 */
#include "ui/guidance/hints/HintDrawerProcessors.h"

#include "core/objects/ObjectExtensions.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Layout.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/hints/HintDrawerViews.h"
#include "ui/guidance/keys/AConditionBehaviour.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/guidance/quests/IQuestBookOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <cmath>
#include <string>

namespace Ui::Hints {

namespace {

using Ecs::Quests::QuestId;
using Zelk::Extensions::ObjectExtensions;

// The claimer's value is appended straight after the closing dot to form the full key.
constexpr const char* ReturnToNpc = "Ui.Tasks.ReturnTo.Npc.";

// A missing component reads as zero, so a condition without progress or demand shows 0 rather than
// failing.
double ProgressOf(const QuestEntity& condition) { return condition.hasProgress() ? condition.progress().Value : 0.0; }
double DemandOf(const QuestEntity& condition) { return condition.hasDemand() ? condition.demand().Value : 0.0; }

// Within a hundredth of done counts as done, so a rounding short of 1 still ticks the row.
bool IsComplete(double progress) { return std::fabs(progress - 1.0) < 0.01; }

// A quest without a key gives an empty string, from which SetTexts builds ".Name" and
// ".Description".
std::string LocalizationOf(const QuestEntity& quest) {
    return quest.hasLocalization() ? quest.localization().Key : std::string();
}

// Walks the quest's conditions in their order, one row each while rows last, skipping the hidden
// and the gone ones; returns the number of rows filled.
template <typename TFill>
std::size_t FillConditions(QuestContext& quests, const QuestId& quest, HintDrawerView& view, TFill fill) {
    // Counts rows, not conditions. With three rows and five conditions of which the second is
    // hidden, the first, third and fourth fill rows 0 to 2, the fifth is dropped and 3 is
    // returned.
    std::size_t i = 0;
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(quests, quest)) {
        if (i >= view.Conditions.size()) break;
        if (condition->isHidden() || condition->isDestroyed()) continue;
        if (Ui::Guidance::AConditionBehaviour* row = view.Conditions[i].Get()) {
            row->SetVisible(true);
            fill(*row, *condition);
        }
        // Advances even when the row's reference is dead, so that slot uses up its condition and
        // the returned index still marks where the untouched rows begin.
        ++i;
    }
    return i;
}

// The task from Show is not awaited: the layout is rebuilt at once, in the same call. This has to
// come last, since rows or a timer switched afterwards would not be in the measured size.
void ShowAndLayOut(HintDrawerView& view) {
    Platform::Tasks::Task<> shown = view.Show();
    if (Platform::Ui::RectTransform* rect = view.Transform.Get())
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void SetStyle(HintDrawerView& view, Styles::ETextType style) {
    if (Styles::UiColoredBehaviour* colored = view.Colored.Get()) colored->Set(style);
}

} // namespace

// Clears the button itself first, then the records, then subscribes, so a button has at most one
// entry here. Clearing takes away listeners put on by others too.
void ClickSubscriptions::Replace(Platform::Ui::Button& button, std::function<void()> onClick) {
    button.OnClick().Clear();
    // Entries whose button no longer exists go as well, which keeps the list from growing as views
    // are destroyed and rebuilt.
    std::erase_if(_subscriptions, [&button](const auto& entry) {
        const Platform::Ui::Button* held = entry.first.Get();
        return held == nullptr || held == &button;
    });
    const std::uint64_t token = button.OnClick().Subscribe(std::move(onClick));
    _subscriptions.emplace_back(button.Owner().GetBehaviourRefTo(button), token);
}

void ClickSubscriptions::Dispose() {
    // Buttons that are gone are skipped, their listeners having gone with them. Emptying the list
    // makes a repeated call harmless, which the owners need: they dispose explicitly, in their
    // destructor and again through this member's destructor.
    for (auto& [button, token] : _subscriptions)
        if (Platform::Ui::Button* live = button.Get()) live->OnClick().Unsubscribe(token);
    _subscriptions.clear();
}

void HideConditions(HintDrawerView& view, std::size_t from) {
    for (std::size_t i = from; i < view.Conditions.size(); ++i)
        if (Ui::Guidance::AConditionBehaviour* row = view.Conditions[i].Get()) row->SetVisible(false);
}

// The order matters: sub-processors run before SetView, because the overrides end in SetTexts,
// which shows and measures the body.
void AHintDrawerProcessor::UpdateDrawer(const QuestId& quest, HintDrawerView& view, Styles::ETextType style) {
    const QuestEntity* entity = GetEntityWithQuestId(_quests, quest);
    // Stays 0 for an unknown quest or one ready to complete, so the hiding below then covers every
    // row.
    std::size_t filled = 0;
    // A quest ready to hand in shows no rows, only its ready mark.
    if (entity != nullptr && !entity->isReadyToComplete()) {
        filled = FillConditions(
            _quests, quest, view, [](Ui::Guidance::AConditionBehaviour& row, const QuestEntity& condition) {
                const double progress = ProgressOf(condition);
                const double demand = DemandOf(condition);
                row.SetKey(LocalizationOf(condition));
                // Progress is a fraction of the demand: 0.5 of a demand of 8 is written as 4 of 8,
                // in the open colour.
                row.SetProgress(ObjectExtensions::ToInt(demand * progress), ObjectExtensions::ToInt(demand),
                                progress >= 1.0 ? ConditionMetColor : ConditionOpenColor);
                row.SetComplete(IsComplete(progress));
            });
    }
    HideConditions(view, filled);
    for (IDrawerSubProcessor* sub : _subProcessors) sub->UpdateDrawer(quest, view, style);
    SetView(view, quest, style);
}

// Does nothing by default; a subclass that leaves it so must show the view by other means.
void AHintDrawerProcessor::SetView(HintDrawerView&, const QuestId&, Styles::ETextType) {}

void AHintDrawerProcessor::SetTexts(HintDrawerView& view, const QuestEntity& quest, Styles::ETextType style) {
    SetStyle(view, style);
    // One key serves both texts: a quest with key "A" asks for "A.Name" and "A.Description".
    const std::string key = LocalizationOf(quest);
    if (auto* header = view.Header.Get()) header->SetKey(key + ".Name");
    if (auto* description = view.Description.Get()) description->SetKey(key + ".Description");
    // Without a claimer the line keeps what the previous hint wrote.
    if (quest.hasQuestClaimer())
        if (auto* claimer = view.ReturnToNPC.Get()) claimer->SetKey(ReturnToNpc + quest.questClaimer().Value);
    if (Platform::Engine::SceneObject* ready = view.IsReadyToComplete.Get())
        ready->SetActive(quest.isReadyToComplete());
    ShowAndLayOut(view);
}

void GameHintDrawerProcessor::SetView(HintDrawerView& view, const QuestId& quest, Styles::ETextType style) {
    // The id is captured by value, as the parameter is a reference that may be gone by the time of
    // the click.
    if (Platform::Ui::Button* button = view.Button.Get())
        _click.Replace(*button, [this, quest] { _questBook.Open(quest); });
    // For a quest not in the context the texts stay as they were and the view is not shown from
    // here.
    if (const QuestEntity* entity = GetEntityWithQuestId(_quests, quest)) SetTexts(view, *entity, style);
}

void MapHintDrawerProcessor::SetView(HintDrawerView& view, const QuestId& quest, Styles::ETextType style) {
    if (const QuestEntity* entity = GetEntityWithQuestId(_quests, quest)) SetTexts(view, *entity, style);
}

// Does not go through the base drawer, so the ready state is not asked about and the rows stay
// visible on a finished quest.
void BlueprintHintDrawerProcessor::UpdateDrawer(const QuestId& quest, HintDrawerView& view, Styles::ETextType style) {
    const QuestEntity* entity = GetEntityWithQuestId(_quests, quest);
    std::size_t filled = 0;
    if (entity != nullptr) {
        filled = FillConditions(
            _quests, quest, view, [this](Ui::Guidance::AConditionBehaviour& row, const QuestEntity& condition) {
                // Here the amount is read directly instead of being worked out from progress. A
                // value of 3 against a demand of 5 shows 3 of 5 in the open colour, while the tick
                // below still follows the progress component.
                const double value = condition.hasValue() ? condition.value().Value : 0.0;
                const double demand = DemandOf(condition);
                row.SetProgress(ObjectExtensions::ToInt(value), ObjectExtensions::ToInt(demand),
                                value >= demand ? ConditionMetColor : ConditionOpenColor);
                row.SetComplete(IsComplete(ProgressOf(condition)));
                row.SetIcon(_icons.Find(condition.hasKey() ? condition.key().Value : std::string()));
            });
    }
    HideConditions(view, filled);
    if (Platform::Ui::Button* button = view.Button.Get())
        // Where the click leads is not settled (FindBlueprint says so): the look-up is all it does.
        _click.Replace(*button, [this, quest] { (void)FindBlueprint(quest); });
    if (entity != nullptr)
        if (auto* header = view.Header.Get()) header->SetKey(LocalizationOf(*entity), "Name");
    SetStyle(view, style);
    for (IDrawerSubProcessor* sub : _subProcessors) sub->UpdateDrawer(quest, view, style);
    ShowAndLayOut(view);
}

::Blueprints::BlueprintRef BlueprintHintDrawerProcessor::FindBlueprint(const QuestId& quest) const {
    const QuestEntity* entity = GetEntityWithQuestId(_quests, quest);
    if (entity == nullptr) return nullptr;
    // The quest's own id doubles as the blueprint's id.
    const ::Blueprints::BlueprintId id(quest.Value());
    if (!entity->hasAdditionalValue()) return _blueprints.Find(id);
    const ::Stations::StationId station(entity->additionalValue().Value);
    // Both branches return on the first pass, so the first structure found for the station
    // decides; null comes back if there is none or it has no blueprints.
    for (StructureEntity* structure : GetEntitiesWithStation(_structures, station)) {
        if (!structure->hasBlueprints()) return nullptr;
        return structure->blueprints().FindById(id);
    }
    return nullptr;
}

void TimerDrawerSubProcessor::UpdateDrawer(const QuestId& quest, HintDrawerView& view, Styles::ETextType) {
    const QuestEntity* entity = GetEntityWithQuestId(_quests, quest);
    Ui::Guidance::LabelTimerBehaviour* timer = view.Timer.Get();
    // Without the entity or the timer nothing is touched, so a visible timer would stay visible.
    if (entity == nullptr || timer == nullptr) return;
    // Type and timestamp are both required, and each component is tested before it is read.
    const bool shown = entity->hasQuestType() && entity->questType().Type == Ecs::Quests::EQuestType::Incident &&
                       entity->hasTimestamp();
    timer->SetVisible(shown);
    if (!shown) return;
    timer->SetKey(TimeToCompletion);
    timer->SetValue(entity->timestamp().Value);
}

} // namespace Ui::Hints
