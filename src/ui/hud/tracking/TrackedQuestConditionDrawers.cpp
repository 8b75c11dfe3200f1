/*
 * Draws quest conditions onto a card by finding its elements by name and replacing their
 * components. Default and demand conditions take numbered rows, resource conditions take numbered
 * items, and a deadline has one fixed line. Rows and items are handed out in the order of the Draw
 * calls, and Clear hides them and starts the numbering again, so a card has to be cleared before
 * its conditions are drawn anew.
 */
#include "ui/hud/tracking/TrackedQuestConditionDrawers.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/framework/styles/StyleConfig.h"

namespace Ui::Hud::Tracking {

using Ecs::Duderos::DuderoContextExtensions;
using Ui::Styles::ETextType;

namespace {

// Elements are looked up by name each time: a card's element may be gone by now.
DuderoEntity* Find(DuderoContext& context, const std::string& name) {
    return DuderoContextExtensions::Find(context, name);
}

// An element that isn't found is skipped, so a card lacking a part still gets its other parts
// drawn.
void SetVisible(DuderoContext& context, const std::string& name, bool visible) {
    if (DuderoEntity* element = Find(context, name)) element->isVisible(visible);
}

// The caption, progress and complete mark of one condition line.
void DrawLine(DuderoContext& context, const std::string& line, const TrackedQuestCondition& condition,
              const std::string& progress) {
    // Clear hides only the line itself, so showing it again is the first step of each draw.
    SetVisible(context, line, true);
    if (DuderoEntity* caption = Find(context, line + ".Caption"))
        caption->ReplaceLocalizationKey(condition.Localization);
    if (DuderoEntity* text = Find(context, line + ".Progress")) text->ReplaceLabel(progress);
    SetVisible(context, line + ".CompleteMark", condition.Complete);
}

// Card name C, kind Condition and index 1 give C.Condition.1; the template names its parts by the
// same pattern, without the card name.
std::string RowName(const std::string& cardName, std::string_view kind, std::int32_t index) {
    return cardName + "." + std::string(kind) + "." + std::to_string(index);
}

} // namespace

// Only the current count is coloured: 2 of 5 gives a coloured 2 followed by a plain /5. The colour
// follows the Complete flag and not a comparison of the two numbers.
std::string TrackedQuestProgressText(const Ui::Styles::StyleConfig& style, const TrackedQuestCondition& condition) {
    const ETextType colour = condition.Complete ? ETextType::LightGreen : ETextType::Red;
    return "<color=#" + Ui::Styles::ColorExtensions::ToHexString(style.GetColor(colour)) + ">" +
           std::to_string(condition.Current) + "</color>/" + std::to_string(condition.Demand);
}

// --- DefaultTrackedQuestConditionDrawer ---

DefaultTrackedQuestConditionDrawer::DefaultTrackedQuestConditionDrawer(
    const DefaultTrackedQuestConditionDrawerNeeds& needs)
    : Keeps(needs), _counter(_ownCounter) {}

// Lets a derived drawer number its rows with another drawer's counter, which must outlive this
// one.
DefaultTrackedQuestConditionDrawer::DefaultTrackedQuestConditionDrawer(
    Platform::Di::ByHand, const DefaultTrackedQuestConditionDrawerNeeds& needs, TrackedQuestRowCounter& counter)
    : Keeps(needs), _counter(counter) {}

void DefaultTrackedQuestConditionDrawer::Draw(const std::string& cardName, const TrackedQuestCondition& condition) {
    // The card has no row for it.
    if (_counter.LastIndex < 0 || _counter.LastIndex >= TotalCondtionLinesInPrefab) return;
    // The row is used up even if its elements are not found. The counter knows nothing of card
    // names, so drawing two cards in turn without a Clear between them would continue the first
    // card's numbering on the second.
    const std::int32_t index = _counter.LastIndex++;
    DrawLine(_context, RowName(cardName, "Condition", index), condition, ProgressText(condition));
}

void DefaultTrackedQuestConditionDrawer::Clear(const std::string& cardName) {
    for (std::int32_t index = 0; index < TotalCondtionLinesInPrefab; ++index)
        SetVisible(_context, RowName(cardName, "Condition", index), false);
    // Drawers that share this counter start again at row 0 as well.
    _counter.LastIndex = 0;
}

// --- DemandTrackedQuestConditionDrawer ---

DemandTrackedQuestConditionDrawer::DemandTrackedQuestConditionDrawer(
    const DemandTrackedQuestConditionDrawerNeeds& needs, DuderoContext& context,
    DefaultTrackedQuestConditionDrawer& rows)
    : DefaultTrackedQuestConditionDrawer(Platform::Di::byHand, {context}, rows.Counter()),
      Keeps<DemandTrackedQuestConditionDrawerNeeds>(needs) {}

// Draw calls this for the progress label, so demand rows differ from default ones in their text
// while the numbering stays common to both: a default condition in row 0 puts the next demand
// condition in row 1.
std::string DemandTrackedQuestConditionDrawer::ProgressText(const TrackedQuestCondition& condition) const {
    return TrackedQuestProgressText(_style, condition);
}

// --- ResourceTrackedQuestConditionDrawer ---

ResourceTrackedQuestConditionDrawer::ResourceTrackedQuestConditionDrawer(
    const ResourceTrackedQuestConditionDrawerNeeds& needs)
    : Keeps(needs) {}

void ResourceTrackedQuestConditionDrawer::Draw(const std::string& cardName, const TrackedQuestCondition& condition) {
    // The container is shown before the range check, so it appears even for a condition that gets
    // no item.
    SetVisible(_context, cardName + ".ResourceContainer", true);
    // The card has no item for it.
    if (_lastIndex < 0 || _lastIndex >= TotalCondtionLinesInPrefab) return;
    // Items are counted apart from the condition rows, so a resource never takes a row away from a
    // default or demand condition.
    const std::int32_t index = _lastIndex++;
    DuderoEntity* item = Find(_context, RowName(cardName, "Item", index));
    if (item == nullptr) return;
    item->isVisible(true);
    item->ReplaceIconId(condition.Key);
    item->ReplaceIntRange(condition.Current, condition.Demand);
    // Here the colour is a component of the item, while the demand and deadline texts carry theirs
    // inside the label.
    item->ReplaceColorId(condition.Complete ? ETextType::LightGreen : ETextType::Red);
}

void ResourceTrackedQuestConditionDrawer::Clear(const std::string& cardName) {
    SetVisible(_context, cardName + ".ResourceContainer", false);
    for (std::int32_t index = 0; index < TotalCondtionLinesInPrefab; ++index)
        SetVisible(_context, RowName(cardName, "Item", index), false);
    // Without this reset the next draw would go on after the last used item and, once all are
    // used, show nothing new.
    _lastIndex = 0;
}

// --- DeadlineTrackedQuestConditionDrawer ---

DeadlineTrackedQuestConditionDrawer::DeadlineTrackedQuestConditionDrawer(
    const DeadlineTrackedQuestConditionDrawerNeeds& needs)
    : Keeps(needs) {}

// There is no index here: a second deadline condition on the same card overwrites the first.
void DeadlineTrackedQuestConditionDrawer::Draw(const std::string& cardName, const TrackedQuestCondition& condition) {
    DrawLine(_context, cardName + ".TimerCondition", condition, TrackedQuestProgressText(_style, condition));
    // The timer gets the clock's reading at the moment of drawing together with the condition's
    // own timestamp, so each redraw passes a fresh reading.
    if (DuderoEntity* timer = Find(_context, cardName + ".TimerConditionTime"))
        timer->ReplaceTimer(_clock.RealtimeTimestamp(), condition.Timestamp, true);
}

void DeadlineTrackedQuestConditionDrawer::Clear(const std::string& cardName) {
    SetVisible(_context, cardName + ".TimerCondition", false);
}

} // namespace Ui::Hud::Tracking
