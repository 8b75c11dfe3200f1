/*
 * Keeps a quest giver's state, the Quest bit on its creatures and the look of their actions in
 * step. Quest and condition changes lead the claimer systems to the processor, which works out the
 * state from the giver's quests and writes it to the npc record. The visibility system collects
 * that write and updates the actions. Other systems set the Quest bit straight from quest or
 * creature changes. New actions and new behaviours go through the same action update, so that they
 * take on the state the record already holds.
 */
#include "ai/npc/quests/QuestNpcStates.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Npc/NpcMatcher.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextExtensions.h"
#include "services/logging/D.h"
#include "world/structures/actions/ActionsContextExtensions.h"

namespace Ecs::Npc {

using ::Ecs::Games::EGameOperate;
using ::Ecs::Games::GameContextExtensions;
using ::Ecs::Quests::EQuestType;
using ::Ecs::Quests::QuestContextExtensions;
using Platform::Ecs::GroupEvent;

namespace {

// The claimer is tested as well as the type because Refresh reads it unchecked; this test is what
// makes that read valid for the systems that filter with it.
bool IsGiverQuest(const QuestEntity& quest) {
    return quest.hasQuestClaimer() && quest.hasQuestType() &&
           (quest.questType().Type == EQuestType::Npc || quest.questType().Type == EQuestType::Incident);
}

// The default stands for QuestDone: the caller asks for an icon only in the three quest states,
// and the other two have their own cases.
const char* IconOf(ENpcState state) {
    switch (state) {
    case ENpcState::QuestAvailable:
        return "ActionIcon.QuestAvailable";
    case ENpcState::QuestInProgress:
        return "ActionIcon.QuestInProgress";
    default:
        return "ActionIcon.QuestDone";
    }
}

// Several creatures can share one npc id, and all of them get the bit. When none is present
// nothing happens; NpcChangeActionSystem sets the bit once such a creature appears.
void SetQuestBit(GameContext& game, const std::string& claimer, bool on) {
    for (GameEntity* creature : GetEntitiesWithNpc(game, NpcId(claimer)))
        GameContextExtensions::SetOperate(*creature, EGameOperate::Quest, on);
}

// Collects the actions whose parent is this creature. The buffer is emptied first, so a creature
// without an id yields no actions instead of those of the creature before it.
void ActionsOf(ActionsContext& actions, const GameEntity& creature, std::vector<ActionsEntity*>& buffer) {
    buffer.clear();
    if (!creature.hasId()) return;
    for (ActionsEntity* action : GetEntitiesWithParent(actions, creature.id().Value)) buffer.push_back(action);
}

} // namespace

// --- ProcessActionsForNpc ---

void NpcContextExtensions::ProcessActionsForNpc(const NpcEntity& record, const GameEntity& creature,
                                                const std::vector<ActionsEntity*>& actions) {
    // A record without a state counts as None, which forces its actions to Inactive visibility and
    // switches them off.
    const ENpcState state = record.hasNpcState() ? record.npcState().Value : ENpcState::None;
    // The bits are read once, as they are at this moment. A creature without the component has
    // none, so an action that names operate states is tested against None.
    const EGameOperate bits = creature.hasOperate() ? creature.operate().Type : EGameOperate::None;
    const bool quest =
        state == ENpcState::QuestAvailable || state == ENpcState::QuestInProgress || state == ENpcState::QuestDone;
    for (ActionsEntity* action : actions) {
        ::Ecs::Structures::ActionsContextExtensions::SetVisibilityForce(*action, state == ENpcState::None,
                                                                        ::Ecs::Structures::EActionVisibility::Inactive);
        // An action that names no operate states asks for none.
        const bool operable = !action->hasOperateAtGame() || action->operateAtGame().Test(bits);
        // Both conditions must hold. An action naming no operate states is operable, yet it still
        // stays off while the state is None.
        action->isActive(operable && state != ENpcState::None);
        // For QuestInProgress the background is hidden, the action icon is hidden too, and the
        // icon id is still replaced. For QuestDone the background is hidden but the icon shows.
        action->isHideBackgroundIcon(quest);
        action->isVisibleActionIcon(state != ENpcState::QuestInProgress);
        // Outside the three quest states the earlier icon id is left in place, while the
        // background is shown again by the flag above.
        if (quest) action->ReplaceNoBackgroundIconId(IconOf(state));
    }
}

// --- UpdateQuestClaimerStateProcessor ---

void UpdateQuestClaimerStateProcessor::Refresh(QuestEntity& quest) {
    // The quest must have a claimer; callers check this before they come here.
    const std::string& giver = quest.questClaimer().Value;
    NpcEntity* record = GetEntityWithNpcId(_records, NpcId(giver));
    // A missing record is an error and not a skip, because the state would have nowhere to go.
    // AQuestClaimerSystem catches the exception and logs it.
    if (record == nullptr) {
        const std::string questId = quest.hasQuestId() ? quest.questId().Value.Value() : std::string();
        throw Platform::Exception("Попытка обновить стейт несуществующего квестгивера: " + giver +
                                  " по квесту: " + questId);
    }
    // Running quests come before the start data: only when no quest gives a state does the giver
    // fall back to its configured start state, and to None if it has none there.
    ENpcState state = GetState(giver);
    if (state == ENpcState::None) {
        const NpcStartStateData* start = _database.FindStartState(NpcId(giver));
        state = start != nullptr ? start->State : ENpcState::None;
    }
    // The state is written even when it equals the old one.
    record->ReplaceNpcState(state);
}

// Sums up all quests of one giver in a single state. QuestDone wins over QuestInProgress, whatever
// the order of the quests: with one quest running and another ready to complete, the result is
// QuestDone. None means that no open quest was found.
ENpcState UpdateQuestClaimerStateProcessor::GetState(const std::string& npcId) {
    ENpcState result = ENpcState::None;
    for (QuestEntity* quest : GetEntitiesWithQuestClaimer(_quests, npcId)) {
        // Completed and destroyed quests can still be in the index, so they are left out here;
        // otherwise a finished quest would hold the giver in QuestInProgress.
        if (quest->isComplete() || quest->isDestroyed()) continue;
        if ((quest->hasQuestId() && QuestContextExtensions::IsQuestDoneForNpc(_quests, quest->questId().Value)) ||
            quest->isReadyToComplete())
            return ENpcState::QuestDone;
        // The loop goes on after this, as a later quest may still turn the result into QuestDone.
        result = ENpcState::QuestInProgress;
    }
    return result;
}

bool QuestCompleteUpdateNpcStateCommand::Accept(QuestEntity& quest) { return IsGiverQuest(quest); }

// --- the claimer systems ---

void AQuestClaimerSystem::Refresh(QuestEntity& quest) {
    // The exception is caught per quest, so one giver without a record does not stop the rest of
    // the batch.
    try {
        _processor.Refresh(quest);
    } catch (const Platform::Exception& error) {
        D::Error("[UpdateQuestClaimerStateProcessor]", error.what());
    }
}

// Watches the claimer component, so a quest updates its giver as soon as it is given one. Despite
// the name, the state written is whatever the processor works out, not a fixed QuestInProgress.
SetQuestInProgressStateSystem::SetQuestInProgressStateSystem(::Ecs::Quests::QuestContextProvider& quests,
                                                             UpdateQuestClaimerStateProcessor& processor)
    : AQuestClaimerSystem({processor}, quests.Context().CreateCollector(QuestMatcher::QuestClaimer())) {}

bool SetQuestInProgressStateSystem::Filter(QuestEntity* entity) { return IsGiverQuest(*entity); }

void SetQuestInProgressStateSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) Refresh(*quest);
}

// Listens to the flag going as well as coming. When a giver's only open quest loses it, the state
// is worked out afresh and can fall back from QuestDone to QuestInProgress.
SetQuestDoneStateSystem::SetQuestDoneStateSystem(::Ecs::Quests::QuestContextProvider& quests,
                                                 UpdateQuestClaimerStateProcessor& processor)
    : AQuestClaimerSystem(
          {processor}, quests.Context().CreateCollector(QuestMatcher::ReadyToComplete(), GroupEvent::AddedOrRemoved)) {}

bool SetQuestDoneStateSystem::Filter(QuestEntity* entity) { return IsGiverQuest(*entity); }

void SetQuestDoneStateSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) Refresh(*quest);
}

SetQuestDoneStateOnConditionSystem::SetQuestDoneStateOnConditionSystem(::Ecs::Quests::QuestContextProvider& quests,
                                                                       UpdateQuestClaimerStateProcessor& processor)
    : AQuestClaimerSystem({processor},
                          quests.Context().CreateCollector(QuestMatcher::Complete(), GroupEvent::AddedOrRemoved)),
      _quests(quests.Context()) {}

// The entities handled here are conditions, not quests; the owner component is needed to find the
// quest they belong to.
bool SetQuestDoneStateOnConditionSystem::Filter(QuestEntity* entity) { return entity->hasConditionOwner(); }

void SetQuestDoneStateOnConditionSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) {
        QuestEntity* quest = GetEntityWithQuestId(_quests, condition->conditionOwner().Quest);
        // The owning quest may be gone or have no giver, and Refresh can deal with neither.
        if (quest == nullptr || !quest->hasQuestClaimer()) continue;
        // This test is wider than IsGiverQuest: only Radio quests are left out, and a quest
        // without a type goes through.
        if (quest->hasQuestType() && quest->questType().Type == EQuestType::Radio) continue;
        Refresh(*quest);
    }
}

// --- the Quest bit ---

SetStateIfCreateQuestSystem::SetStateIfCreateQuestSystem(const SetStateIfCreateQuestSystemNeeds& needs,
                                                         ::Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::QuestClaimer())), Keeps(needs) {}

// React reads the claimer unchecked, so it is required here. The quest type plays no part: any
// claimed quest sets the bit.
bool SetStateIfCreateQuestSystem::Filter(QuestEntity* entity) { return entity->hasQuestClaimer(); }

void SetStateIfCreateQuestSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) SetQuestBit(_game, quest->questClaimer().Value, true);
}

NpcChangeActionByQuestCompleteSystem::NpcChangeActionByQuestCompleteSystem(
    const NpcChangeActionByQuestCompleteSystemNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(
          Platform::Ecs::Matcher().AnyOf({QuestComponentsLookup::Complete, QuestComponentsLookup::Fail}))),
      Keeps(needs) {}

// Quests without a claimer have no creature to change, and React relies on the claimer being
// there.
bool NpcChangeActionByQuestCompleteSystem::Filter(QuestEntity* entity) { return entity->hasQuestClaimer(); }

void NpcChangeActionByQuestCompleteSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities)
        SetQuestBit(_game, quest->questClaimer().Value, !quest->isComplete() && !quest->isFail());
}

// Covers the opposite order of events to SetStateIfCreateQuestSystem: there the quest arrives
// after the creature, here the creature arrives and its quests are looked up.
NpcChangeActionSystem::NpcChangeActionSystem(GameContext& game, ::Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Npc())), _quests(quests.Context()) {}

bool NpcChangeActionSystem::Filter(GameEntity*) { return true; }

void NpcChangeActionSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        // The filter lets everything through, so the component is tested here before its id is
        // read.
        if (!creature->hasNpc()) continue;
        // The result is written either way, so a creature without quests has its bit cleared and
        // does not keep an old one.
        const bool any = !GetEntitiesWithQuestClaimer(_quests, creature->npc().Id.ToString()).Empty();
        GameContextExtensions::SetOperate(*creature, EGameOperate::Quest, any);
    }
}

// --- the actions ---

NpcActionsAddedProcessNpcSystem::NpcActionsAddedProcessNpcSystem(const NpcActionsAddedProcessNpcSystemNeeds& needs,
                                                                 NpcContextProvider& records)
    : AReactiveSystem(needs._actions.CreateCollector(ActionsMatcher::Action())), Keeps(needs),
      _records(records.Context()) {}

// Limits the work to actions owned by game entities and having a parent, which is the link
// ActionsOf searches by.
bool NpcActionsAddedProcessNpcSystem::Filter(ActionsEntity* entity) {
    return entity->hasAction() && entity->hasOwnerType() &&
           entity->ownerType().Type == ::Ecs::Structures::EOwnerType::Game && entity->hasParent();
}

void NpcActionsAddedProcessNpcSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        if (!action->hasActionTarget()) continue;
        // The creature is found through the action's target, but the update then covers all
        // actions parented to that creature, not just the new one. Two new actions on one creature
        // therefore repeat the same update with the same result.
        GameEntity* creature = GetEntityWithId(_game, action->actionTarget().Id);
        if (creature == nullptr || !creature->hasNpc()) continue;
        NpcEntity* record = GetEntityWithNpcId(_records, creature->npc().Id);
        if (record == nullptr) continue;
        ActionsOf(_actions, *creature, _buffer);
        NpcContextExtensions::ProcessActionsForNpc(*record, *creature, _buffer);
    }
    // Emptied after the batch so that no action pointers are kept between runs, when the entities
    // might be destroyed.
    _buffer.clear();
}

NpcActionsVisibilitySystem::NpcActionsVisibilitySystem(const NpcActionsVisibilitySystemNeeds& needs,
                                                       NpcContextProvider& records)
    : AReactiveSystem(records.Context().CreateCollector(NpcMatcher::NpcState())), Keeps(needs) {}

// Every write of the state by the processor leads here, which is how a quest change reaches the
// actions.
bool NpcActionsVisibilitySystem::Filter(NpcEntity* entity) { return entity->hasNpcState(); }

void NpcActionsVisibilitySystem::React(std::vector<NpcEntity*>& entities) {
    for (NpcEntity* record : entities) {
        if (!record->hasName()) continue;
        // Here the creature is looked up by the record's name, while the other two action systems
        // go from the creature's npc id to the record. A record with no name, or whose creature is
        // not present, is skipped.
        GameEntity* creature = GetEntityWithName(_game, record->name().Value);
        if (creature == nullptr) continue;
        ActionsOf(_actions, *creature, _buffer);
        NpcContextExtensions::ProcessActionsForNpc(*record, *creature, _buffer);
    }
    _buffer.clear();
}

NpcBehaviourAddedProcessSystem::NpcBehaviourAddedProcessSystem(const NpcBehaviourAddedProcessSystemNeeds& needs,
                                                               GameContext& game, NpcContextProvider& records)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs), _records(records.Context()) {}

// React reads the npc id unchecked, so creatures that are not npcs must be stopped here.
bool NpcBehaviourAddedProcessSystem::Filter(GameEntity* entity) { return entity->hasNpc(); }

void NpcBehaviourAddedProcessSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        NpcEntity* record = GetEntityWithNpcId(_records, creature->npc().Id);
        // A creature can have an npc id but no record; it then has no state to show and its
        // actions stay as they are.
        if (record == nullptr) continue;
        // A behaviour may arrive long after the state was set, so the actions are brought up to
        // date from the record without waiting for another state change.
        ActionsOf(_actions, *creature, _buffer);
        NpcContextExtensions::ProcessActionsForNpc(*record, *creature, _buffer);
    }
    _buffer.clear();
}

} // namespace Ecs::Npc
