/*
 * Decides which badge the radio station's actions show. Quest, radio state, action and statistics
 * changes all lead to RadioActionSetter::SetAction, which works the badge out afresh from the
 * current state, so the triggers carry no data and their order does not matter. The result is
 * written to the actions as a flag and an icon id, from which the action icon systems make the
 * picture.
 */
#include "commands/icons/RadioActionSystems.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Structures {

namespace {

using Quests::EQuestType;

bool IsRadioQuest(const QuestEntity& quest) {
    return quest.hasQuestType() && quest.questType().Type == EQuestType::Radio;
}

} // namespace

RadioActionSetter::RadioActionSetter(const RadioActionSetterNeeds& needs, Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context().GetGroup(QuestMatcher::QuestType())), _questContext(quests.Context()) {}

StructureEntity* RadioActionSetter::GetRadioStation() const {
    // The loop is a way to take the first match: it returns on its first round, and null is left
    // for when there is no such station.
    for (StructureEntity* station : GetEntitiesWithStation(_structures, Stations::StationId(std::string(RadioStation))))
        return station;
    return nullptr;
}

bool RadioActionSetter::IsRadioAvailable() const { return _statistics.GetEntry(AvailableStatistic).Count > 0; }

void RadioActionSetter::SetAction() {
    const StructureEntity* station = GetRadioStation();
    // Leaves the actions as they are when the station is missing, has no id or the radio is not
    // available yet.
    if (station == nullptr || !station->hasId() || !IsRadioAvailable()) return;
    const InstanceId id = station->id().Value;
    for (const QuestEntity* quest : _quests) {
        // A finished quest is looked for first, so its badge wins over that of an available one.
        // Destroyed quests are ruled out because they can still be in the group while their
        // removal is handled.
        if (IsRadioQuest(*quest) && quest->isComplete() && !quest->isDestroyed()) {
            SetRadioActions(id, true, QuestDoneIcon);
            return;
        }
    }
    if (_questContext.hasRadioState()) {
        for (const Quests::RadioQueueState& state : _questContext.radioState().List) {
            // One entry that has no instance and is not awaited is enough, so the search stops at
            // the first.
            if (!state.HasInstance && !state.IsAwaiting) {
                SetRadioActions(id, true, QuestAvailableIcon);
                return;
            }
        }
    }
    // Nothing to announce: the normal background comes back.
    SetRadioActions(id, false, std::nullopt);
}

void RadioActionSetter::SetRadioActions(InstanceId station, bool hideBackground,
                                        const std::optional<std::string>& badge) {
    // A copy: the badge's listeners may change the actions at the station.
    _buffer.clear();
    for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, station)) _buffer.push_back(action);
    for (ActionsEntity* action : _buffer) {
        action->isHideBackgroundIcon(hideBackground);
        // The id is written only along with a hidden background. With false the flag is cleared,
        // and a badge id set earlier stays on the action.
        if (hideBackground && badge) action->ReplaceNoBackgroundIconId(*badge);
    }
    // No action pointer is kept past the call, as the entities may be gone by the next one.
    _buffer.clear();
}

RadioQuestCompletedActionSystem::RadioQuestCompletedActionSystem(const RadioQuestCompletedActionSystemNeeds& needs,
                                                                 Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Destroyed())), Keeps(needs) {}

bool RadioQuestCompletedActionSystem::Filter(QuestEntity* entity) {
    return entity->isDestroyed() && IsRadioQuest(*entity);
}

// The quests themselves are not needed: one call covers the whole batch, as SetAction goes through
// the radio quests again.
void RadioQuestCompletedActionSystem::React(std::vector<QuestEntity*>&) { _setter.SetAction(); }

RadioQuestReadyToCompleteActionSystem::RadioQuestReadyToCompleteActionSystem(
    const RadioQuestReadyToCompleteActionSystemNeeds& needs, Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs) {}

bool RadioQuestReadyToCompleteActionSystem::Filter(QuestEntity* entity) {
    // Completion alone is not enough here: the quest must also have a claimer to set off the
    // update.
    return entity->isComplete() && entity->hasQuestClaimer() && IsRadioQuest(*entity);
}

void RadioQuestReadyToCompleteActionSystem::React(std::vector<QuestEntity*>&) { _setter.SetAction(); }

RadioStateUpdatedRadioActionsSystem::RadioStateUpdatedRadioActionsSystem(
    const RadioStateUpdatedRadioActionsSystemNeeds& needs, Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::RadioState())), Keeps(needs) {}

bool RadioStateUpdatedRadioActionsSystem::Filter(QuestEntity* entity) { return entity->hasRadioState(); }

void RadioStateUpdatedRadioActionsSystem::React(std::vector<QuestEntity*>&) { _setter.SetAction(); }

RadioActionAddedUpdateSystem::RadioActionAddedUpdateSystem(const RadioActionAddedUpdateSystemNeeds& needs,
                                                           ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::ActionTarget())), Keeps(needs) {}

bool RadioActionAddedUpdateSystem::Filter(ActionsEntity* entity) {
    // The target is checked here because React reads it without asking again. Actions of other
    // owners are dropped before the station is looked up.
    return entity->hasActionTarget() && entity->hasOwnerType() && entity->ownerType().Type == EOwnerType::Structure;
}

void RadioActionAddedUpdateSystem::React(std::vector<ActionsEntity*>& entities) {
    const StructureEntity* station = _setter.GetRadioStation();
    if (station == nullptr || !station->hasId()) return;
    const InstanceId id = station->id().Value;
    for (const ActionsEntity* action : entities) {
        // One new action at the station is enough, since SetAction writes to every action that
        // targets it.
        if (action->actionTarget().Id == id) {
            _setter.SetAction();
            return;
        }
    }
}

RadioAvailableUpdateActionsListener::RadioAvailableUpdateActionsListener(
    const RadioAvailableUpdateActionsListenerNeeds& needs)
    : Keeps(needs) {}

void RadioAvailableUpdateActionsListener::Initialize() {
    // The flag makes a repeated Initialize harmless and lets Dispose unsubscribe only what was
    // subscribed.
    if (_subscribed) return;
    _handler.Subscribe(*this);
    _subscribed = true;
}

void RadioAvailableUpdateActionsListener::Dispose() {
    if (!_subscribed) return;
    _handler.Unsubscribe(*this);
    _subscribed = false;
}

bool RadioAvailableUpdateActionsListener::Accepts(const std::string& parameter) const {
    // Compares with the same constant that IsRadioAvailable reads, so the listener and the check
    // follow one statistic.
    return parameter == RadioActionSetter::AvailableStatistic;
}

void RadioAvailableUpdateActionsListener::OnStatisticsChanged(const std::string&,
                                                              const Zelk::Statistics::StatisticsEntry& entry) {
    // A count of zero would change nothing, as SetAction gives up while the radio is unavailable.
    // SetAction reads the statistic again itself and does not use this entry.
    if (entry.Count > 0) _setter.SetAction();
}

} // namespace Ecs::Structures
