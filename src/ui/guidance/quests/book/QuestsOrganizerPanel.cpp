/*
 * Drives the quest book from two shared values, the current quest and the tab's quest type.
 * Showing the book settles both, then pushes them to the list, the details and the tab selector;
 * taps on a quest, a tab or the claim button change them and redraw through OnTask. SetViews has
 * to run before taps can arrive, since it hands the callbacks to the list and the details. Those
 * callbacks and the selector's share a flag that turns false once the panel is disposed or
 * destroyed.
 */
#include "ui/guidance/quests/book/QuestsOrganizerPanel.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Quest/QuestComponentsLookup.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/rewards/QuestRewardProcessor.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/guidance/quests/QuestsWindow.h"
#include "ui/guidance/quests/book/NoQuestsPanel.h"
#include "ui/guidance/quests/book/QuestBookViews.h"
#include "ui/guidance/quests/book/QuestTypeSelector.h"
#include "ui/guidance/quests/book/QuestsDetailsPanels.h"
#include "ui/guidance/quests/book/QuestsListOrganizerPanel.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <vector>

namespace Ui::Quests {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;

namespace {

// The group holds only entities with all three components, which lets RefreshCurrent read
// questType() and questId() without asking whether they exist.
const Platform::Ecs::Matcher& TrackedQuests() {
    static const Platform::Ecs::Matcher matcher = QuestMatcher::AllOf(
        {QuestComponentsLookup::QuestId, QuestComponentsLookup::Tracked, QuestComponentsLookup::QuestType});
    return matcher;
}

} // namespace

// The claim callback keeps a reference to the reward processor, which therefore has to outlive
// this panel.
QuestsOrganizerPanel::QuestsOrganizerPanel(const QuestsOrganizerPanelNeeds& needs,
                                           Ecs::Quests::QuestContextProvider& quests,
                                           Ecs::Quests::QuestRewardProcessor& rewards)
    : QuestsOrganizerPanel(Platform::Di::byHand, needs, quests.Context(),
                           [&rewards](const QuestId& quest) { rewards.Claim(quest); }) {}

QuestsOrganizerPanel::QuestsOrganizerPanel(Platform::Di::ByHand, const QuestsOrganizerPanelNeeds& needs,
                                           QuestContext& quests, Claim claim)
    : Keeps(needs), _quests(quests), _claim(std::move(claim)), _tracked(quests.GetGroup(TrackedQuests())) {}

// Callbacks own a copy of the shared pointer, so the flag can still be read after the panel is
// gone and tells them not to touch it.
QuestsOrganizerPanel::~QuestsOrganizerPanel() { *_alive = false; }

void QuestsOrganizerPanel::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
}

void QuestsOrganizerPanel::AddPanels(Guidance::QuestsWindow& window) {
    window.AddPanel<::Ui::Store::OrganizerBackgroundPanel>();
    window.AddPanel<QuestTypeSelectorPanel>();
    window.AddPanel<QuestsOrganizerPanel>();
    window.AddPanel<::Ui::Hud::TopBorderPanel>();
    // Kept so that OnOpen can set the title; until AddPanels has run the pointer is null and
    // OnOpen does nothing.
    _topLabel = &window.AddPanel<::Ui::Hud::TopLabelPanel>();
    window.AddPanel<::Ui::Hud::CurrencyPanel>();
    window.AddPanel<::Ui::Hud::StorageButtonPanel>();
    window.AddPanel<::Ui::TestHelpers::TestHelperPanel>();
    window.AddPanel<::Ui::Organizers::BackButtonPanel>();
}

void QuestsOrganizerPanel::OnOpen() {
    if (_topLabel != nullptr) _topLabel->Set(TitleIcon, TitleKey);
}

void QuestsOrganizerPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    if (auto* view = GetView<QuestsOrganizerPanelView>()) SetViews(*view);
}

void QuestsOrganizerPanel::SetViews(QuestsOrganizerPanelView& view) {
    // The views are wired once; a later call returns here, which keeps the callbacks and the
    // details' subscriptions from being registered twice.
    if (_wired) return;
    _wired = true;
    _view = view.Owner().GetBehaviourRefTo(view);
    const std::shared_ptr<bool> alive = _alive;
    if (auto* list = view.List.Get())
        _list.SetView(*list, [this, alive](const QuestId& quest) {
            if (*alive) OnTask(quest);
        });
    if (auto* details = view.QuestDetails.Get())
        _details.SetView(
            *details, _subscriptions,
            [this, alive] {
                if (*alive) OnClaimReward();
            },
            *this,
            [this, alive](const QuestId& quest) {
                if (*alive) OnTask(quest);
            });
    if (auto* noQuests = view.NoQuests.Get()) _noQuests.SetView(*noQuests);
}

void QuestsOrganizerPanel::OnShowBegin() {
    // OnQuestChanged ignores changes while this is false. The current quest is settled next,
    // because OnTask and ChangeQuestType both work from _current and _type.
    _presenter.IsActive.Value(true);
    RefreshCurrent();
    OnTask(_current);
    _selector.Buttons.Value(std::vector<QuestTypeButton>(QuestTypeButtons().begin(), QuestTypeButtons().end()));
    _selector.Select.Value([this, alive = _alive](EQuestType type) {
        if (*alive) OnSelectQuestType(type);
    });
    ChangeQuestType();
}

void QuestsOrganizerPanel::OnHideBegin() {
    // Switched off before the list is cleared, so a quest change arriving from here on does not
    // fill it again. _current and _type are left as they are for the next show.
    _presenter.IsActive.Value(false);
    _list.Clear();
    _selector.OnHide.Fire();
}

// Keeps the current quest while an entity with its id exists, tracked or not. Otherwise it takes
// the first tracked quest whose type has a tab, or None when there is none. The tab type then
// follows the quest and falls back to Npc.
void QuestsOrganizerPanel::RefreshCurrent() {
    if (!_current.Value().empty() && GetEntityWithQuestId(_quests, _current) != nullptr) {
        // stays current
    } else {
        _current = QuestId::None();
        for (QuestEntity* quest : _tracked)
            if (QuestTypeTab(quest->questType().Type)) {
                _current = quest->questId().Value;
                break;
            }
    }
    QuestEntity* entity = GetEntityWithQuestId(_quests, _current);
    _type = entity != nullptr && entity->hasQuestType() ? entity->questType().Type : EQuestType::Npc;
}

// Only stores the choice and draws nothing. An id without an entity gives the Npc type, and
// RefreshCurrent replaces that id when the book is shown.
void QuestsOrganizerPanel::SelectQuest(const QuestId& quest) {
    _current = quest;
    QuestEntity* entity = GetEntityWithQuestId(_quests, quest);
    _type = entity != nullptr && entity->hasQuestType() ? entity->questType().Type : EQuestType::Npc;
}

void QuestsOrganizerPanel::OnTask(const QuestId& quest) {
    // The argument may be a reference to _current itself, as in Refresh, so the choice is copied
    // before _current is written.
    QuestId chosen = quest == QuestId::None() ? _list.GetFirst(EQuestType::Npc) : quest;
    _current = chosen;
    // The list is rebuilt first, since its OnTask selects among the buttons that exist by then.
    _list.Refresh(_type, _current);
    _list.OnTask(_current);
    _details.OnTask(_current);
}

void QuestsOrganizerPanel::ShowList(bool shown) {
    QuestsOrganizerPanelView* view = _view.Get();
    if (view == nullptr) return;
    Quests::Show(view->List, shown);
    Quests::Show(view->QuestDetails, shown);
    Quests::Show(view->NoQuests, !shown);
}

// Brings the selector, the visible parts and the selection in line with _type. For a type at tab 2
// without listed quests, the selector gets 2, the note replaces the list and details, and its text
// comes from entry 2 of the tab buttons. A type without a tab selects 0.
void QuestsOrganizerPanel::ChangeQuestType() {
    const auto tab = QuestTypeTab(_type);
    _selector.OnSelect.Value(tab ? static_cast<std::int32_t>(*tab) : 0);
    const std::int32_t count = _list.QuestCount(_type);
    ShowList(count > 0);
    if (count > 0) {
        OnTask(_list.GetFirst(_type));
    } else if (tab) {
        _noQuests.SetFields(QuestTypeButtons()[*tab]);
    }
}

void QuestsOrganizerPanel::OnSelectQuestType(EQuestType type) {
    _type = type;
    // ChangeQuestType refreshes the list only when the tab has quests, so this call is what
    // removes the former tab's buttons when the new one has none.
    _list.Refresh(_type, _current);
    ChangeQuestType();
}

void QuestsOrganizerPanel::OnClaimReward() {
    if (_claim) _claim(_current);
    // Runs after the claim so that the list and the details are drawn from the quest's state once
    // claimed.
    OnTask(_current);
}

void QuestsOrganizerPanel::OnQuestChanged(QuestEntity& quest) {
    if (!_presenter.IsActive.Value()) return;
    // Checked on a change to any quest: once the current quest's entity is gone, the selection is
    // dropped and the details are switched off, whichever quest was reported.
    if (GetEntityWithQuestId(_quests, _current) == nullptr) {
        _current = QuestId::None();
        _details.Deactivate();
        return;
    }
    // The entity is tested for being enabled and having an id before the id is read. Changes to
    // quests other than the current one do not redraw the list.
    if (quest.isEnabled() && quest.hasQuestId() && quest.questId().Value == _current) {
        _list.Refresh(_type, _current);
        _details.OnTask(_current);
    }
}

} // namespace Ui::Quests
