/*
 * Turns marks and component changes into trigger words for brains. Two systems consume a mark on
 * the brain itself, one passing it on as a trigger and the other just dropping it. The third
 * starts from a creature in the game context, checks its NPC record, and only then looks up the
 * brain to tell.
 */
#include "ai/npc/seniors/FsmAttackTriggerSystems.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Fsm/FsmMatcher.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcEntity.h"
#include "services/logging/D.h"

namespace Ecs::Fsm {

using Platform::Ecs::GroupEvent;

namespace {
constexpr const char* SeniorRemovedTag = "[FsmSeniorRemovedOnMutantAttackSystem]";
}

FsmAttackedAddTriggerSystem::FsmAttackedAddTriggerSystem(FsmContext& fsm)
    : AReactiveSystem(fsm.CreateCollector(FsmMatcher::FsmAttacked())) {}

void FsmAttackedAddTriggerSystem::React(std::vector<FsmEntity*>& entities) {
    for (FsmEntity* fsm : entities) {
        FsmContextExtensions::AddTrigger(*fsm, Trigger);
        // Cleared once the trigger is queued, so a later hit can raise the flag anew.
        fsm->isFsmAttacked(false);
    }
}

FsmSeniorAttackedRemoveSystem::FsmSeniorAttackedRemoveSystem(FsmContext& fsm)
    : AReactiveSystem(fsm.CreateCollector(FsmMatcher::FsmSeniorAttacked())) {}

void FsmSeniorAttackedRemoveSystem::React(std::vector<FsmEntity*>& entities) {
    // Whatever reads the mark has to run before this system, since nothing of it is kept here.
    for (FsmEntity* fsm : entities) fsm->RemoveFsmSeniorAttacked();
}

FsmSeniorRemovedOnMutantAttackSystem::FsmSeniorRemovedOnMutantAttackSystem(
    const FsmSeniorRemovedOnMutantAttackSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Senior(), GroupEvent::Removed)), Keeps(needs) {}

void FsmSeniorRemovedOnMutantAttackSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const NpcEntity* record = ::GetEntityWithNpcId(_npc.Context(), entity->npc().Id);
        // A missing record, a record without a state and any state but Stay all end here without a
        // log line.
        if (record == nullptr || !record->hasNpcState() || record->npcState().Value != Ecs::Npc::ENpcState::Stay) {
            continue;
        }
        const std::string agent = Games::GameContextExtensions::GetAgentId(entity);
        // The brain is found by the creature's id, so a creature without one counts as having no
        // head brain and gets the same warning.
        FsmEntity* head = entity->hasId() ? FsmContextExtensions::FindHeadFsm(_fsm, entity->id().Value) : nullptr;
        if (head == nullptr) {
            D::Warning(SeniorRemovedTag, agent + " has no head brain to set trigger: [SeniorRemoved]");
            continue;
        }
        FsmContextExtensions::AddTrigger(*head, Trigger);
        D::Log(SeniorRemovedTag, agent + " set trigger: [SeniorRemoved]");
    }
}

} // namespace Ecs::Fsm
