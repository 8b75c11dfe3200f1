#pragma once

// Quest givers in step with their quests: the record's NpcState (in progress, ready to hand in, or
// the start state), the Quest operate bit on the giver's creatures, and the creatures' actions shown,
// enabled and decorated from that state.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "core/strategies/GenericStrategies.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"

#include <string>
#include <vector>

namespace Ecs::Npc {

namespace NpcContextExtensions {

// Applies the record's state and the creature's operate bits to each of the creature's actions:
// visibility, whether it is active, and the icon decorations of the quest states.
void ProcessActionsForNpc(const NpcEntity& record, const GameEntity& creature,
                          const std::vector<ActionsEntity*>& actions);

} // namespace NpcContextExtensions

// What UpdateQuestClaimerStateProcessor keeps.
struct UpdateQuestClaimerStateProcessorNeeds {
    const NpcDatabase& _database;
};

class UpdateQuestClaimerStateProcessor : private Platform::Di::Keeps<UpdateQuestClaimerStateProcessorNeeds> {
public:
    UpdateQuestClaimerStateProcessor(const UpdateQuestClaimerStateProcessorNeeds& needs, NpcContextProvider& records,
                                     ::Ecs::Quests::QuestContextProvider& quests)
        : Keeps(needs), _records(records.Context()), _quests(quests.Context()) {}

    // Writes the giver's state, always as a replacement so its actions are processed again. Throws
    // when the giver has no record.
    void Refresh(QuestEntity& quest);
    ENpcState GetState(const std::string& npcId);

private:
    NpcContext& _records;
    QuestContext& _quests;
};

// What QuestCompleteUpdateNpcStateCommand keeps.
struct QuestCompleteUpdateNpcStateCommandNeeds {
    UpdateQuestClaimerStateProcessor& _processor;
};

// Refreshes the giver of a completed Npc or Incident quest.
class QuestCompleteUpdateNpcStateCommand final : public ::Ecs::IQuestCompletedCommand,
                                                 private Platform::Di::Keeps<QuestCompleteUpdateNpcStateCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::IQuestCompletedCommand>;
    using Keeps::Keeps;

    bool Accept(QuestEntity& quest) override;
    void Apply(QuestEntity& quest) override { _processor.Refresh(quest); }
};

// What AQuestClaimerSystem keeps.
struct AQuestClaimerSystemNeeds {
    UpdateQuestClaimerStateProcessor& _processor;
};

// The claimer systems refresh a giver; a giver without a record is logged and its quest skipped, so
// the other collected quests are still refreshed.
class AQuestClaimerSystem : public Ecs::AReactiveSystem<QuestEntity>,
                            protected Platform::Di::Keeps<AQuestClaimerSystemNeeds> {
protected:
    AQuestClaimerSystem(const AQuestClaimerSystemNeeds& needs,
                        std::unique_ptr<Platform::Ecs::Collector<QuestEntity>> collector)
        : AReactiveSystem(std::move(collector)), Keeps(needs) {}
    void Refresh(QuestEntity& quest);
};

class SetQuestInProgressStateSystem final : public AQuestClaimerSystem {
public:
    SetQuestInProgressStateSystem(::Ecs::Quests::QuestContextProvider& quests,
                                  UpdateQuestClaimerStateProcessor& processor);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

class SetQuestDoneStateSystem final : public AQuestClaimerSystem {
public:
    SetQuestDoneStateSystem(::Ecs::Quests::QuestContextProvider& quests, UpdateQuestClaimerStateProcessor& processor);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

class SetQuestDoneStateOnConditionSystem final : public AQuestClaimerSystem {
public:
    SetQuestDoneStateOnConditionSystem(::Ecs::Quests::QuestContextProvider& quests,
                                       UpdateQuestClaimerStateProcessor& processor);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _quests;
};

// What SetStateIfCreateQuestSystem keeps.
struct SetStateIfCreateQuestSystemNeeds {
    GameContext& _game;
};

class SetStateIfCreateQuestSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                          private Platform::Di::Keeps<SetStateIfCreateQuestSystemNeeds> {
public:
    SetStateIfCreateQuestSystem(const SetStateIfCreateQuestSystemNeeds& needs,
                                ::Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What NpcChangeActionByQuestCompleteSystem keeps.
struct NpcChangeActionByQuestCompleteSystemNeeds {
    GameContext& _game;
};

class NpcChangeActionByQuestCompleteSystem final
    : public Ecs::AReactiveSystem<QuestEntity>,
      private Platform::Di::Keeps<NpcChangeActionByQuestCompleteSystemNeeds> {
public:
    NpcChangeActionByQuestCompleteSystem(const NpcChangeActionByQuestCompleteSystemNeeds& needs,
                                         ::Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

class NpcChangeActionSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    NpcChangeActionSystem(GameContext& game, ::Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    QuestContext& _quests;
};

// What NpcActionsAddedProcessNpcSystem keeps.
struct NpcActionsAddedProcessNpcSystemNeeds {
    ActionsContext& _actions;
    GameContext& _game;
};

class NpcActionsAddedProcessNpcSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                              private Platform::Di::Keeps<NpcActionsAddedProcessNpcSystemNeeds> {
public:
    NpcActionsAddedProcessNpcSystem(const NpcActionsAddedProcessNpcSystemNeeds& needs, NpcContextProvider& records);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;

private:
    NpcContext& _records;
    std::vector<ActionsEntity*> _buffer;
};

// What NpcActionsVisibilitySystem keeps.
struct NpcActionsVisibilitySystemNeeds {
    GameContext& _game;
    ActionsContext& _actions;
};

class NpcActionsVisibilitySystem final : public Ecs::AReactiveSystem<NpcEntity>,
                                         private Platform::Di::Keeps<NpcActionsVisibilitySystemNeeds> {
public:
    NpcActionsVisibilitySystem(const NpcActionsVisibilitySystemNeeds& needs, NpcContextProvider& records);

protected:
    bool Filter(NpcEntity* entity) override;
    void React(std::vector<NpcEntity*>& entities) override;

private:
    std::vector<ActionsEntity*> _buffer;
};

// What NpcBehaviourAddedProcessSystem keeps.
struct NpcBehaviourAddedProcessSystemNeeds {
    ActionsContext& _actions;
};

class NpcBehaviourAddedProcessSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                             private Platform::Di::Keeps<NpcBehaviourAddedProcessSystemNeeds> {
public:
    NpcBehaviourAddedProcessSystem(const NpcBehaviourAddedProcessSystemNeeds& needs, GameContext& game,
                                   NpcContextProvider& records);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    NpcContext& _records;
    std::vector<ActionsEntity*> _buffer;
};

} // namespace Ecs::Npc
