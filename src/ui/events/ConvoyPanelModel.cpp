/*
 * Fills the presenter from the escort at each opening and turns the button's click into changes on
 * that escort. OnInitialize reads the presenter's State and Incident, so both have to be set
 * before it runs; it picks a task, writes that task's values and then creates the task widgets.
 * The widgets call back into OnNewTaskSelected, which rewrites the same values for another index.
 * The kept index ties the three together: the click starts whichever task it names at that moment.
 * Both outcomes of a click end by returning to the root window.
 */
#include "ui/events/ConvoyPanelModel.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "progression/incidents/Convoy.h"
#include "progression/incidents/ConvoyLocationInitializer.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestRequiredConditionsChecker.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/events/ConvoyPanel.h"
#include "ui/events/ConvoyTaskWidget.h"
#include "ui/events/ConvoyTaskWidgetsInitializer.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/help/HelpMessageHelper.h"

#include <string>
#include <utility>

namespace Ui::Convoy {

using Ecs::Incidents::EConvoyPanelUiState;
using Ecs::Incidents::EIncidentResult;
using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentState;

ConvoyPanelModel::~ConvoyPanelModel() = default;

// Disabled or unnamed elements skip the pool, and the final Clear lets go of them along with the
// rest, so the list is empty afterwards in either case.
void ConvoyPanelModel::ReturnTasks() {
    // A copy: the list lets go of each as it goes back.
    const std::vector<DuderoEntity*> tasks = _tasks.Entities();
    for (DuderoEntity* task : tasks) {
        if (task->isEnabled() && task->hasName()) _pool.Return(*task);
    }
    _tasks.Clear();
}

void ConvoyPanelModel::OnInitialize() {
    // Comes before the escort check, so an opening without an escort still clears the widgets of
    // the previous one.
    ReturnTasks();
    IncidentEntity* incident = _presenter.Incident.Value();
    if (incident == nullptr) {
        D::Error(LogTag, "OnInitialize: the window shows no escort");
        return;
    }

    // A missing end time counts as 0 and is logged; the rest of the panel is still filled.
    const double end = incident->hasTimestamp() ? incident->timestamp().Value : 0.0;
    if (!incident->hasTimestamp())
        D::Error(LogTag, "The escort \"" + incident->incidentId().Id.Value() + "\" has no end time");
    _presenter.Time.Value(ConvoyTruncate(end - static_cast<double>(_clock.Timestamp())));

    // Has to come before CreateTasks, which is handed the kept index.
    SetCurrentTask(*incident, ChooseTask(*incident));

    const EConvoyPanelUiState state = _presenter.State.Value();
    // The callback holds a plain pointer to this model, so the widgets must not call it once the
    // model is gone.
    std::vector<DuderoEntity*> tasks = _tasksInitializer.CreateTasks(
        *incident, state, _questsDatabase, _currentTaskIndex, [this](std::int32_t index) { OnNewTaskSelected(index); });
    for (DuderoEntity* task : tasks) _tasks.Add(*task);

    _presenter.Icon.Value(ConvoyPanelKeys::Icon);
    _presenter.ButtonName.Value(state == EConvoyPanelUiState::Reward ? ConvoyPanelKeys::RewardButton
                                                                     : ConvoyPanelKeys::StartButton);
}

// The index stored on the escort wins without a new check of the task's conditions. Otherwise the
// list is searched in order, passing over ids the database does not know: if the first of three
// quests fails its conditions and the second meets them, the result is 1. With no match, or no
// quests, it is 0.
std::int32_t ConvoyPanelModel::ChooseTask(const IncidentEntity& incident) const {
    if (incident.hasQuestSelectedIndex()) return incident.questSelectedIndex().Value;
    if (!incident.hasQuests()) return 0;
    const auto& entries = incident.quests().List;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Ecs::Quests::Quest* quest = _questsDatabase.Find(entries[i].Id);
        if (quest != nullptr && _checker.CheckRequiredConditions(*quest).first) return static_cast<std::int32_t>(i);
    }
    return 0;
}

void ConvoyPanelModel::SetCurrentTask(const IncidentEntity& incident, std::int32_t index) {
    const std::optional<Ecs::Incidents::IncidentId> id =
        incident.hasIncidentId() ? std::optional(incident.incidentId().Id) : std::nullopt;
    // The index alone is not enough: task 1 of one escort followed by task 1 of another must be
    // recomputed. When both match, the presenter still holds the values written earlier.
    if (index == _currentTaskIndex && id == _taskIncident) return;
    _currentTaskIndex = index;
    _taskIncident = id;
    SetTaskData(incident);
}

void ConvoyPanelModel::SetTaskData(const IncidentEntity& incident) {
    // Checked before the cast below, where -1 would become a huge unsigned index.
    if (_currentTaskIndex < 0) {
        throw Platform::ArgumentOutOfRangeException("index", "The escort has no task " +
                                                                 std::to_string(_currentTaskIndex) + " to show");
    }
    const Ecs::Quests::Quest& quest =
        ConvoyTaskQuest(_questsDatabase, incident, static_cast<std::size_t>(_currentTaskIndex));
    // The quest must have at least one condition; the first supplies both the target and the
    // count.
    const Ecs::Quests::QuestCondition& condition = quest.Conditions.front();

    // The condition's additional value completes the key, so "Guard" would look up
    // "Ui.Incident.Npc.Guard". The same value serves below as the npc id for counting living
    // enemies.
    _presenter.CatchWho.Value(_localization.Find(ConvoyPanelKeys::NpcPrefix + condition.AdditionalValue).Str());
    _presenter.NeedCatchCount.Value(ConvoyTruncate(condition.Demand));

    const auto settings = incident.hasIncidentSettings() ? incident.incidentSettings().ConvoyIncident() : nullptr;
    const Ecs::Incidents::SpawnData* spawn = nullptr;
    if (settings != nullptr) {
        // The first entry with the quest's id is used and later duplicates are ignored. Absent
        // settings leave the pointer null and end in the same exception as a missing entry.
        for (const Ecs::Incidents::SpawnData& data : settings->SpawnData) {
            if (data.Id == quest.Id) {
                spawn = &data;
                break;
            }
        }
    }
    if (spawn == nullptr)
        throw Platform::Exception("The convoy has no spawn data for its task \"" + quest.Id.Value() + "\"");
    // Enemies still alive are added to those of the spawn data: 5 to spawn and 2 alive show 7.
    _presenter.MutantsCount.Value(spawn->MutantsCount +
                                  _convoy.GetAliveEnemyCount(Ecs::Npc::NpcId(condition.AdditionalValue)));
    _presenter.Message.Value(_localization.Find(ConvoyPanelKeys::Message).Str());

    std::vector<Dudero::RewardItem> rewards;
    rewards.reserve(quest.Rewards.size());
    for (const ::Blueprints::Ingredient& reward : quest.Rewards)
        rewards.push_back({Dudero::ERewardType::Item, reward.Item.Value(), reward.Quantity, 0.0f});
    // Set once with the complete list, because each set notifies the panel.
    _presenter.RewardsData.Value(std::move(rewards));
}

void ConvoyPanelModel::OnNewTaskSelected(std::int32_t index) {
    if (index == _currentTaskIndex) return;
    IncidentEntity* incident = _presenter.Incident.Value();
    if (incident == nullptr || !incident->isEnabled()) {
        D::Error(LogTag, "OnNewTaskSelected: the window shows no escort");
        return;
    }
    // The kept escort id needs no change, as the widgets offer only tasks of the escort now shown.
    _currentTaskIndex = index;
    SetTaskData(*incident);
    // All widgets are restyled, not just the chosen one, so the previous choice loses its selected
    // look in the same pass.
    for (DuderoEntity* task : _tasks.Entities()) {
        if (task->isEnabled() && task->hasIndex()) ConvoyTaskLook::Apply(*task, task->index().Value == index, _style);
    }
}

void ConvoyPanelModel::OnClickEventButton() {
    IncidentEntity* incident = _presenter.Incident.Value();
    // The escort can end while the window is open, so it is checked again at the click.
    if (incident == nullptr || !incident->isEnabled()) {
        D::Error(LogTag, "OnClickEventButton: the escort is gone; the window only closes");
        _windows.RootWindow();
        return;
    }
    if (_presenter.State.Value() == EConvoyPanelUiState::Reward)
        TakeReward(*incident);
    else
        StartTask(*incident);
}

void ConvoyPanelModel::StartTask(IncidentEntity& incident) {
    const std::int32_t index = _currentTaskIndex;
    // Tested before the escort is touched, so a bad index throws with nothing changed. The
    // negative test has to stand before the cast.
    if (!incident.hasQuests() || index < 0 || static_cast<std::size_t>(index) >= incident.quests().List.size()) {
        throw Platform::ArgumentOutOfRangeException("index",
                                                    "The escort has no task " + std::to_string(index) + " to start");
    }
    const Ecs::Quests::QuestId questId = incident.quests().List[static_cast<std::size_t>(index)].Id;
    // ChooseTask returns this index first at later openings, until TakeReward removes it.
    incident.ReplaceQuestSelectedIndex(index);
    incident.ReplaceQuest(questId);
    incident.ReplaceIncidentResultType(EIncidentResultType::None);
    _locationInitializer.InitializeLocation();
    _help.ShowOnce(Ecs::Shared::EHelpMessageType::Convoy);
    _convoy.SetGates(true);
    _analytics.OnQuestAccept(questId.Value());
    _windows.RootWindow();
}

void ConvoyPanelModel::TakeReward(IncidentEntity& incident) {
    // Looked up first, since the escort's quest id is removed further down.
    QuestEntity* quest = incident.hasQuest() ? GetEntityWithQuestId(_quests.Context(), incident.quest().Id) : nullptr;
    if (quest == nullptr) {
        D::Error(LogTag, "The escort \"" + incident.incidentId().Id.Value() +
                             "\" has no running task quest to complete; the escort succeeds without it");
    }
    Ecs::Incidents::IncidentContextExtensions::SetIncidentState(incident, EIncidentState::Success);
    incident.ReplaceIncidentResult(EIncidentResult::Success);
    // The escort already has its success state and result here, so whatever reacts to the
    // completed quest finds them in place.
    if (quest != nullptr) quest->isComplete(true);
    // Each component is optional and is removed only if present. Without the stored index,
    // ChooseTask searches by conditions again.
    if (incident.hasQuestSelectedIndex()) incident.RemoveQuestSelectedIndex();
    if (incident.hasConvoyAliveEnemies()) incident.RemoveConvoyAliveEnemies();
    if (incident.hasQuest()) incident.RemoveQuest();
    _convoy.SetGates(false);
    _windows.RootWindow();
}

} // namespace Ui::Convoy
