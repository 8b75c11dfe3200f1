/*
 * Draws the quest book's list for one quest type and answers questions about the quests in it.
 * Refresh returns the old buttons to the pool, gathers the unrewarded quests of the type, and
 * builds a button for each; the Npc list also gets the locked quests from the table. All buttons
 * are made by CreateQuestButton, which needs the view given to SetView and passes taps to its
 * callback. OnTask then moves the selection among the existing buttons without rebuilding them.
 */
#include "ui/guidance/quests/book/QuestsListOrganizerPanel.h"

#include "ecs/Quest/QuestComponentsLookup.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ui/Controls.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/guidance/quests/book/QuestBookViews.h"
#include "ui/guidance/quests/book/QuestsOrganizerAdditionalInfoSetter.h"
#include "ui/icons/IIconDatabase.h"

#include <string>

namespace Ui::Quests {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Styles::ETextType;

namespace {

const Platform::Ecs::Matcher& ListedQuests() {
    // Built on first use and shared afterwards. Having the Rewarded component is what takes a
    // quest off the list.
    static const Platform::Ecs::Matcher matcher =
        QuestMatcher::AllOf({QuestComponentsLookup::QuestId}).NoneOf({QuestComponentsLookup::Rewarded});
    return matcher;
}

// A quest without a type component matches no type, so it appears in no list and no count.
bool OfType(const QuestEntity& quest, EQuestType type) {
    return quest.hasQuestType() && quest.questType().Type == type;
}

} // namespace

// Keeps is a base class and is therefore initialized first, which is why _quests can already be
// used to get the group.
QuestsListOrganizerPanel::QuestsListOrganizerPanel(const QuestsListOrganizerPanelNeeds& needs)
    : Keeps(needs), _listed(_quests.Context().GetGroup(ListedQuests())) {}

void QuestsListOrganizerPanel::SetView(QuestsListOrganizerPanelView& view, Click onClick) {
    _view = view.Owner().GetBehaviourRefTo(view);
    _onClick = std::move(onClick);
}

std::int32_t QuestsListOrganizerPanel::QuestCount(EQuestType type) const {
    std::int32_t count = 0;
    for (QuestEntity* quest : _listed)
        if (OfType(*quest, type)) ++count;
    return count;
}

// First means first in the group's own order; with no match the result is None.
QuestId QuestsListOrganizerPanel::GetFirst(EQuestType type) const {
    for (QuestEntity* quest : _listed)
        if (!quest->isRewarded() && OfType(*quest, type)) return quest->questId().Value;
    return QuestId::None();
}

bool QuestsListOrganizerPanel::HasNewQuests(EQuestType type) const {
    for (QuestEntity* quest : _listed)
        if (OfType(*quest, type) && quest->isShowNotice()) return true;
    return false;
}

// Positions match the list on screen, and a button whose ref no longer resolves stays in as a null
// entry, so callers have to check.
std::vector<Hud::QuestListButton*> QuestsListOrganizerPanel::Buttons() const {
    std::vector<Hud::QuestListButton*> buttons;
    buttons.reserve(_buttons.size());
    for (const auto& button : _buttons) buttons.push_back(button.Get());
    return buttons;
}

void QuestsListOrganizerPanel::Clear() {
    for (const auto& ref : _buttons) {
        Hud::QuestListButton* button = ref.Get();
        if (button == nullptr) continue;
        // Taps are dropped before the button goes back, or its next user would still open this
        // quest.
        if (Platform::Ui::Button* control = button->Button()) control->OnClick().Clear();
        button->Owner().SetActive(false);
        _pool.Return(*button);
    }
    _buttons.clear();
}

void QuestsListOrganizerPanel::Dispose() {
    _all.clear();
    _ofType.clear();
    _unavailable.clear();
    _onClick = nullptr;
}

bool QuestsListOrganizerPanel::Completed(const QuestId& quest) const {
    // Asks the statistics, not the entities, so a quest counts as completed even when it has no
    // entity now.
    return _statistics.GetEntry(CompleteStatistic + quest.Value()).Count != 0;
}

// Clear comes first so that its buttons are back in the pool before new ones are taken. Locked
// quests are added after the available ones, and only for Npc.
void QuestsListOrganizerPanel::Refresh(EQuestType type, const QuestId& current) {
    Clear();
    _listed.GetEntities(_all);
    for (QuestEntity* quest : _all)
        if (OfType(*quest, type)) _ofType.push_back(quest);
    CollectFutureQuests();
    BuildList(current);
    if (type == EQuestType::Npc)
        for (const Ecs::Quests::Quest* row : _unavailable) CreateUnavailableButton(*row, current);
    // These are scratch lists of raw pointers, emptied at once so that none outlives the call.
    _all.clear();
    _ofType.clear();
    _unavailable.clear();
}

void QuestsListOrganizerPanel::CollectFutureQuests() {
    for (const Ecs::Quests::Quest& row : _database.Quests) {
        bool listed = false;
        for (QuestEntity* quest : _ofType)
            if (quest->questId().Value == row.Id) {
                listed = true;
                break;
            }
        // A row without a Previous has nothing to wait for, so it is never shown as locked.
        if (listed || row.Previous.Value().empty()) continue;
        // With a chain A, B, C and A still unfinished, both B and C are collected. Once A is
        // completed B drops out, while C stays until B is completed.
        if (!Completed(row.Id) && !Completed(row.Previous)) _unavailable.push_back(&row);
    }
}

void QuestsListOrganizerPanel::BuildList(const QuestId& current) {
    for (QuestEntity* quest : _ofType) CreateButton(*quest, current);
}

void QuestsListOrganizerPanel::CreateButton(QuestEntity& quest, const QuestId& current) {
    const QuestId id = quest.questId().Value;
    const bool selected = id == current;
    // Opening the list on this quest counts as seeing it, so HasNewQuests no longer reports it.
    // This is done before SetState is given the entity.
    if (selected && quest.isShowNotice()) quest.isShowNotice(false);
    const Ecs::Quests::Quest* row = _database.Find(id);
    // A quest whose row has gone from the table still gets its button, named by its id.
    Ecs::Quests::Quest bare;
    if (row == nullptr) {
        bare.Id = id;
        bare.Type = quest.hasQuestType() ? quest.questType().Type : EQuestType::Regular;
    }
    // May refer to the local row above, which ends with this call, so CreateQuestButton copies the
    // id into the button and its tap handler.
    const Ecs::Quests::Quest& shown = row != nullptr ? *row : bare;
    Hud::QuestListButton* button = CreateQuestButton(shown, selected);
    if (button == nullptr) return;
    Hud::QuestListButtonBehaviour* view = button->View();
    view->SetState(quest);
    // The entity's own type wins over the table's when both exist.
    _additionalInfo.SetAdditionalInfo(quest.hasQuestType() ? quest.questType().Type : shown.Type, *button, shown);
}

void QuestsListOrganizerPanel::CreateUnavailableButton(const Ecs::Quests::Quest& row, const QuestId& current) {
    Hud::QuestListButton* button = CreateQuestButton(row, row.Id == current);
    if (button == nullptr) return;
    Hud::QuestListButtonBehaviour* view = button->View();
    view->SetUnavailable();
    view->SetAddInfo(ETextType::Red, CompleteTheTaskKey, ETextType::GrayB7B7B7, row.Previous.Value() + ".Name",
                     nullptr);
}

Hud::QuestListButton* QuestsListOrganizerPanel::CreateQuestButton(const Ecs::Quests::Quest& row, bool selected) {
    QuestsListOrganizerPanelView* list = _view.Get();
    if (list == nullptr) return nullptr;
    Hud::QuestListButton& button = _pool.Get(list->TasksContainer.Get());
    Hud::QuestListButtonBehaviour* view = button.View();
    if (view == nullptr) {
        // A button without a view can't be filled; it goes straight back and is never recorded in
        // _buttons, so Clear won't return it twice.
        _pool.Return(button);
        return nullptr;
    }
    _buttons.push_back(button.Owner().GetBehaviourRefTo(button));
    button.Id = row.Id;
    if (auto* caption = view->Caption.Get()) caption->SetKey(row.Id.Value() + ".Name");
    if (Platform::Ui::Button* control = button.Button()) {
        // A pooled button may still have a handler; without this, one tap could run two.
        control->OnClick().Clear();
        control->OnClick().Subscribe([this, id = row.Id] {
            if (_onClick) _onClick(id);
        });
    }
    if (auto* icon = view->Icon.Get()) icon->SetSprite(_icons.Find(row.Icon));
    view->IsSelected(selected);
    view->IsMain(row.Type == EQuestType::Npc);
    // Shown only after its contents are set.
    button.Owner().SetActive(true);
    return &button;
}

void QuestsListOrganizerPanel::OnTask(const QuestId& quest) {
    for (const auto& ref : _buttons) {
        Hud::QuestListButton* button = ref.Get();
        if (button == nullptr || button->View() == nullptr) continue;
        const bool selected = button->Id == quest;
        button->View()->IsSelected(selected);
        // Only the mark on the button goes; the entity's notice flag is not touched here but in
        // CreateButton.
        if (selected) button->View()->HideNoticeMark();
    }
}

} // namespace Ui::Quests
