/*
 * Fills the widgets of the quest book's details from a quest id. OnTask is the entry point: the
 * shared base version clears the conditions, remembers the id and draws what is common, then the
 * derived panel decides what is visible and fills the rest. An id with a Quest entity is drawn
 * from that entity, and one without is drawn from its table row as a locked quest. Views and
 * widgets are held as refs and looked up at each use, and SetView has to come first because OnTask
 * does nothing without a view. Track and untrack change the quest context and then ask the
 * organizer to refresh.
 */
#include "ui/guidance/quests/book/QuestsDetailsPanels.h"

#include "core/strings/Utf8Case.h"
#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/guidance/quests/book/IQuestsOrganizer.h"
#include "ui/guidance/quests/book/QuestBookViews.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/hud/shared/QuestConditionLine.h"
#include "ui/icons/IIconDatabase.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace Ui::Quests {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;

namespace {

// "{0:F0}/{1:F0}".
std::string Progress(double value, double demand) { return Logging::Fixed(value, 0) + "/" + Logging::Fixed(demand, 0); }

// A ref that yields no label is passed over, so callers can write to optional widgets without
// checking them first.
void SetText(const Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

void SetSprite(const Ref<Platform::Ui::Image>& image, Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* live = image.Get()) live->SetSprite(std::move(sprite));
}

// Rounds half to even, as the experience reward is shown; a value no count can hold is held to the
// nearest one (none for a value that is not a number).
std::int32_t RoundHalfToEven(float value) {
    // NaN must leave here, because it fails both range comparisons below and would reach the
    // integer cast.
    if (std::isnan(value)) return 0;
    // With the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The range is tested while the value is still a double, since casting a double outside the
    // int32 range is undefined. Both limits fit a double exactly, and infinities end up here too.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

} // namespace

// --- the shared part ---

void AQuestsDetailsPanel::SetView(AQuestsDetailsPanelView& view, IQuestsOrganizer& organizer) {
    _organizer = &organizer;
    // The ref has to be stored before Deactivate, which reaches the container through it.
    _baseView = view.Owner().GetBehaviourRefTo(view);
    Deactivate();
}

// Hides only the container. The remembered quest, the organizer and the widgets' contents stay as
// they were, so a later OnTask can show the panel again.
void AQuestsDetailsPanel::Deactivate() {
    if (AQuestsDetailsPanelView* view = _baseView.Get()) Show(view->Container, false);
}

// Invariant casing keeps the result independent of the device's locale.
std::string AQuestsDetailsPanel::UpperText(const std::string& domain, const std::string& key) const {
    return Zelk::Extensions::StringExtensions::ToUpperInvariant(_localization.Find(domain, key).View());
}

// Clear is virtual, so this empties the derived panel's lines or cells. The id is stored before
// the entity is looked up, so Shown() also names a quest that has no entity yet; in that case
// nothing more is drawn here and the derived panel has to fill the view.
void AQuestsDetailsPanel::OnTask(const QuestId& quest) {
    Clear();
    _shown = quest;
    QuestEntity* entity = GetEntityWithQuestId(Quests(), quest);
    AQuestsDetailsPanelView* view = _baseView.Get();
    if (entity == nullptr || view == nullptr) return;
    entity->isViewed(true);
    SetText(view->Caption, UpperText(quest.Value(), "Name"));
    SetSprite(view->Icon, _icons.Find(entity->hasImage() ? entity->image().Value : std::string()));
    // Ready to complete counts as complete for this label, so it appears before the quest is
    // finished for good.
    Show(view->CompleteLabel, entity->isComplete() || entity->isReadyToComplete());
}

// --- the quest's details ---

QuestsDetailsOrganizerPanel::QuestsDetailsOrganizerPanel(const ::Ui::Quests::AQuestsDetailsPanelNeeds& base,
                                                         const QuestsDetailsOrganizerPanelNeeds& needs)
    : AQuestsDetailsPanel(base), Keeps<QuestsDetailsOrganizerPanelNeeds>(needs) {}

void QuestsDetailsOrganizerPanel::SetView(QuestsDetailsOrganizerPanelView& view,
                                          Platform::CompositeDisposable& subscriptions, std::function<void()> onClaim,
                                          IQuestsOrganizer& organizer, Select select) {
    _select = std::move(select);
    _view = view.Owner().GetBehaviourRefTo(view);
    // Wires one button. The handler is moved into the click subscription, and its removal is added
    // to the caller's subscriptions, so the taps last until the caller disposes of those.
    const auto subscribe = [&subscriptions, alive = _alive](const Ref<Platform::Ui::Button>& ref,
                                                            std::function<void()> handler) {
        Platform::Ui::Button* button = ref.Get();
        // A view without this button simply goes without its handler; the other buttons are still
        // wired.
        if (button == nullptr) return;
        const auto token = button->OnClick().Subscribe([alive, handler = std::move(handler)] {
            if (*alive) handler();
        });
        // The button is looked up again on disposal, because it may be gone by then and there
        // would be nothing to unsubscribe from.
        subscriptions.Add([ref, token] {
            if (Platform::Ui::Button* live = ref.Get()) live->OnClick().Unsubscribe(token);
        });
    };
    subscribe(view.ClaimRewardButton, std::move(onClaim));
    subscribe(view.TrackButton, [this] { OnTrack(); });
    subscribe(view.UntrackButton, [this] { OnUntrack(); });
    subscribe(view.RelatedQuestButton, [this] { OnShowRelatedQuest(); });
    // Comes last because it ends by hiding the container; the panel then stays hidden until OnTask
    // gets a quest.
    AQuestsDetailsPanel::SetView(view, organizer);
}

void QuestsDetailsOrganizerPanel::Clear() {
    if (QuestsDetailsOrganizerPanelView* view = _view.Get())
        for (const auto& line : view->ConditionLineBehaviours) Show(line, false);
}

void QuestsDetailsOrganizerPanel::OnTask(const QuestId& quest) {
    QuestsDetailsOrganizerPanelView* view = _view.Get();
    if (view == nullptr) return;
    // Returns before the base call, so an empty selection hides the panel but leaves Shown() and
    // RelatedQuest() at their former values.
    if (quest == QuestId::None()) {
        Show(view->Container, false);
        return;
    }
    AQuestsDetailsPanel::OnTask(quest);
    Show(view->Container, true);
    // Only a locked quest sets this again, so an available quest never keeps the link of the one
    // shown before it.
    _related = QuestId::None();
    SetText(view->Caption, UpperText(quest.Value(), "Name"));
    SetText(view->Description, Localization().Find(quest.Value(), "Description").Str());
    // The cells are hidden first because SetAvailableQuestViewed touches only as many as there are
    // rewards. With five cells and two rewards, the last three stay hidden instead of showing the
    // previous quest's items.
    for (const auto& reward : view->RewardItems) Show(reward, false);
    Show(view->Coins, false);
    QuestEntity* entity = GetEntityWithQuestId(Quests(), quest);
    // Has to run before the filling below: SetAvailableQuestViewed starts the countdown only if
    // this call has left the timer active.
    SetVisibility(entity);
    Clear();
    if (entity != nullptr) {
        SetAvailableQuestViewed(*entity);
    } else if (const Ecs::Quests::Quest* row = _database.Find(quest)) {
        SetUnavailableQuestViewed(*row);
    } else {
        // Every id that reaches the book is expected in the quest table (every Previous too).
        D::Warning("[QuestsDetailsOrganizerPanel] No quest and no quest row \"" + quest.Value() + "\"");
        Show(view->Container, false);
    }
}

// Needs a live view, which OnTask has checked. The quest may be null, meaning it is still locked,
// so each flag read from it is guarded by exists.
void QuestsDetailsOrganizerPanel::SetVisibility(QuestEntity* quest) {
    QuestsDetailsOrganizerPanelView& view = *_view.Get();
    const bool exists = quest != nullptr;
    const bool complete = exists && quest->isComplete();
    const bool ready = exists && quest->isReadyToComplete();
    const bool tracked = exists && quest->isTracked();
    const bool radio = exists && quest->isRadio();
    const bool tutorialComplete =
        Ecs::Shared::SharedContextExtensions::IsCurrentLocationTutorialComplete(_shared.Context());
    // Separate from the isRadio flag above: the claim and untrack buttons go by the flag, the
    // track button by the quest's type.
    const bool typeRadio = exists && quest->hasQuestType() && quest->questType().Type == EQuestType::Radio;
    Show(view.Experience, exists && quest->hasExperienceReward());
    // The related-quest widgets appear only for a locked quest, where they point to the quest that
    // has to be done first.
    Show(view.RelatedQuestBlock, !exists);
    Show(view.RelatedQuestButton, !exists);
    Show(view.CompleteQuestLabel, !exists);
    Show(view.RelatedQuestLabel, !exists);
    Show(view.CompleteLabel, complete || ready);
    // A reward is claimed here once, after completion. A quest with the radio flag never gets this
    // button.
    Show(view.ClaimRewardButton, complete && !quest->isRewarded() && !radio);
    // Once the tutorial is complete, a tracked quest without the radio flag shows neither the
    // untrack button nor the label below; before that, every tracked quest shows the label.
    Show(view.UntrackButton, tracked && radio && tutorialComplete);
    Show(view.CantUntrackLabel, tracked && !tutorialComplete);
    Show(view.GoToNpcLabel, ready && tracked);
    Show(view.TaskDescriptionLine, exists);
    Show(view.RewardLabel, exists);
    Show(view.Description, exists && !ready);
    // A completed quest can be tracked only if its type is Radio. For example, a completed Npc
    // quest gets no button, while a completed, untracked Radio quest does.
    Show(view.TrackButton, exists && !tracked && !(complete && !typeRadio));
    // Both the type and the timestamp are needed, since the countdown later reads the timestamp
    // without checking for it.
    Show(view.Timer,
         exists && quest->hasQuestType() && quest->questType().Type == EQuestType::Incident && quest->hasTimestamp());
}

void QuestsDetailsOrganizerPanel::SetAvailableQuestViewed(QuestEntity& quest) {
    QuestsDetailsOrganizerPanelView& view = *_view.Get();
    quest.isViewed(true);
    if (quest.hasRewards()) {
        const auto& rewards = quest.rewards().List;
        // Stops at the shorter of the two lists: with four cells and six rewards, the first four
        // are drawn and the other two are left out.
        for (std::size_t i = 0; i < view.RewardItems.size() && i < rewards.size(); ++i) {
            Hud::IconCountableMarkedViewBehaviour* item = view.RewardItems[i].Get();
            if (item == nullptr) continue;
            item->Background({});
            item->SetMarkAndLevel(false, 1);
            item->ShowAdditive(Icons().Find(rewards[i].Item), rewards[i].Quantity);
        }
    }
    SetSprite(view.Icon, Icons().Find(quest.hasImage() ? quest.image().Value : std::string()));
    if (Hud::IconCountableMarkedViewBehaviour* coins = view.Coins.Get()) {
        coins->SetMarkAndLevel(false, 1);
        // Only the coins entry is drawn in this cell; other currencies in the list are skipped.
        if (quest.hasCurrencyReward())
            for (const auto& currency : quest.currencyReward().List)
                if (currency.ItemId.Value() == CoinsId)
                    coins->ShowAdditive(Icons().Find(currency.ItemId), currency.Quantity);
    }
    if (Hud::IconCountableMarkedViewBehaviour* experience = view.Experience.Get()) {
        // The subscription multiplier takes the place of the level, where the other cells pass 1.
        // The amount below is what the experience provider makes of the quest's raw reward,
        // rounded to a whole number.
        experience->SetMarkAndLevel(false, _experience.GetSubscriptionMultiplier());
        if (quest.hasExperienceReward())
            experience->ShowAdditive(
                RoundHalfToEven(_experience.GetByValue(static_cast<float>(quest.experienceReward().Amount))));
    }
    // Conditions take lines in the order the lookup gives them. Clear has to have hidden the lines
    // beforehand, because NextLine treats a hidden line as free.
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(Quests(), quest.questId().Value))
        FormatCondition(*condition);
    // SetVisibility leaves the timer active only for an Incident quest with a timestamp, so this
    // test also makes the timestamp read below valid.
    if (::Ui::Guidance::LabelTimerBehaviour* timer = view.Timer.Get();
        timer != nullptr && timer->Owner().ActiveSelf()) {
        _timerKey = TimerKey;
        _timerEnd = quest.timestamp().Value;
        timer->SetKey(_timerKey);
        timer->SetValue(_timerEnd);
    }
    if (quest.isReadyToComplete())
        if (auto* label = view.GoToNpcLabel.Get())
            label->SetKey(ReturnToDomain, quest.hasQuestClaimer() ? quest.questClaimer().Value : std::string());
}

void QuestsDetailsOrganizerPanel::SetUnavailableQuestViewed(const Ecs::Quests::Quest& row) {
    QuestsDetailsOrganizerPanelView& view = *_view.Get();
    // OnShowRelatedQuest passes this id on, so the related-quest button leads to the quest that
    // unlocks this one.
    _related = row.Previous;
    SetSprite(view.Icon, Icons().Find(row.Icon));
    Show(view.Timer, false);
    Show(view.TrackButton, false);
    SetText(view.RelatedQuestLabel, Localization().Find(row.Previous.Value(), "Name").Str());
    for (const auto& condition : row.Conditions) {
        // Skipped before NextLine is called, so a hidden condition uses up no line.
        if (condition.IsHidden) continue;
        Hud::QuestConditionLineBehaviour* line = NextLine();
        if (line == nullptr) return;
        line->IsComplete(false);
        SetText(line->Label, Localization().Find(condition.Localization).Str());
        // Nothing has been counted yet, so the progress always starts at zero, such as "0/5" for a
        // demand of 5. Unlike in FormatCondition, a demand of 1 is written out too.
        SetText(line->Progress, Progress(0.0, condition.Demand));
    }
}

Hud::QuestConditionLineBehaviour* QuestsDetailsOrganizerPanel::NextLine() {
    QuestsDetailsOrganizerPanelView* view = _view.Get();
    // A view without lines draws none: there is no first line to reuse.
    if (view == nullptr || view->ConditionLineBehaviours.empty()) return nullptr;
    // A line's active state is the only record of whether it is taken. Activating it here reserves
    // it, so the next call moves on to the following line.
    for (const auto& ref : view->ConditionLineBehaviours)
        if (Hud::QuestConditionLineBehaviour* line = ref.Get(); line != nullptr && !line->Owner().ActiveSelf()) {
            line->Owner().SetActive(true);
            return line;
        }
    // All lines are taken, so the first is used again: with three lines, a fourth condition
    // overwrites the first one's text.
    Hud::QuestConditionLineBehaviour* first = view->ConditionLineBehaviours.front().Get();
    if (first != nullptr) first->Owner().SetActive(true);
    return first;
}

void QuestsDetailsOrganizerPanel::FormatCondition(const QuestEntity& condition) {
    if (condition.isHidden()) return;
    Hud::QuestConditionLineBehaviour* line = NextLine();
    if (line == nullptr) return;
    const std::string key = condition.hasLocalization() ? condition.localization().Key : std::string();
    SetText(line->Label, Localization().Find(key).Str());
    line->IsComplete(condition.isComplete());
    const double demand = condition.hasDemand() ? condition.demand().Value : 0.0;
    // Progress counts from where the quest began: a value of 12 with a start value of 10 and a
    // demand of 5 reads "2/5". Missing parts count as zero.
    const double value = (condition.hasValue() ? condition.value().Value : 0.0) -
                         (condition.hasStartValue() ? condition.startValue().Value : 0.0);
    // A single-step or completed condition gets an empty text, which also wipes what a reused line
    // showed before.
    SetText(line->Progress, demand > 1.0 && !condition.isComplete() ? Progress(value, demand) : std::string());
}

void QuestsDetailsOrganizerPanel::OnTrack() {
    Ecs::Quests::QuestContextExtensions::SetTracked(Quests(), Shown());
    if (IQuestsOrganizer* organizer = Organizer()) organizer->Refresh();
}

void QuestsDetailsOrganizerPanel::OnUntrack() {
    // The entity is found again by id, since the panel keeps none between calls; if it is gone,
    // only the refresh happens.
    if (QuestEntity* quest = GetEntityWithQuestId(Quests(), Shown())) quest->isTracked(false);
    if (IQuestsOrganizer* organizer = Organizer()) organizer->Refresh();
}

void QuestsDetailsOrganizerPanel::OnShowRelatedQuest() {
    if (_select) _select(_related);
}

// --- the blueprint quest's details ---

void QuestsBlueprintDetailsOrganizerPanel::SetView(QuestsBlueprintDetailsOrganizerPanelView& view,
                                                   IQuestsOrganizer& organizer) {
    _view = view.Owner().GetBehaviourRefTo(view);
    AQuestsDetailsPanel::SetView(view, organizer);
}

void QuestsBlueprintDetailsOrganizerPanel::Clear() {
    if (QuestsBlueprintDetailsOrganizerPanelView* view = _view.Get())
        for (const auto& cell : view->CellDrawers) Show(cell, false);
}

void QuestsBlueprintDetailsOrganizerPanel::OnTask(const QuestId& quest) {
    QuestsBlueprintDetailsOrganizerPanelView* view = _view.Get();
    if (view == nullptr) return;
    if (quest.IsNullOrEmpty()) {
        Show(view->Container, false);
        return;
    }
    // Runs before the type is checked, so a quest of another type is still marked viewed and
    // remembered although the container is then hidden.
    AQuestsDetailsPanel::OnTask(quest);
    QuestEntity* entity = GetEntityWithQuestId(Quests(), quest);
    const bool blueprint =
        entity != nullptr && entity->hasQuestType() && entity->questType().Type == EQuestType::Blueprint;
    Show(view->Container, blueprint);
    if (!blueprint) return;
    // The localization key, when present, replaces the quest id for both caption and description,
    // so this caption overrides the one the base call set.
    const std::string key = entity->hasLocalization() ? entity->localization().Key : quest.Value();
    SetText(view->Caption, UpperText(key, "Name"));
    SetText(view->TaskDescription, Localization().Find(key, "Description").Str());
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(Quests(), quest)) {
        if (condition->isHidden()) continue;
        // A view without cells draws none: there is no first cell to reuse.
        if (view->CellDrawers.empty()) break;
        Dialogs::BuildStationCellDrawerView* cell = nullptr;
        // As with the condition lines, an inactive cell is a free one; Clear, called through the
        // base OnTask, has released them all.
        for (const auto& ref : view->CellDrawers)
            if (Dialogs::BuildStationCellDrawerView* live = ref.Get(); live != nullptr && !live->Owner().ActiveSelf()) {
                cell = live;
                break;
            }
        // With every cell taken, the first is overwritten by the later condition.
        if (cell == nullptr) cell = view->CellDrawers.front().Get();
        if (cell == nullptr) continue;
        cell->SetIcon(Icons().Find(condition->hasKey() ? condition->key().Value : std::string()));
        // The demand goes in first, then the current value. The casts drop the fraction, so 2.9
        // becomes 2.
        cell->SetAmount(static_cast<std::int32_t>(condition->hasDemand() ? condition->demand().Value : 0.0),
                        static_cast<std::int32_t>(condition->hasValue() ? condition->value().Value : 0.0));
        cell->Owner().SetActive(true);
    }
    SetSprite(view->Icon, Icons().Find(entity->hasImage() ? entity->image().Value : std::string()));
    const bool complete = entity->isComplete();
    // Replaces the base's choice: here only a completed quest shows the label, not one that is
    // merely ready. The two resource labels follow the same flag, so exactly one of them is asked
    // to show.
    Show(view->CompleteLabel, complete);
    Show(view->HaveAllResourcesLabel, complete);
    Show(view->NeedMoreResourcesLabel, !complete);
}

} // namespace Ui::Quests
