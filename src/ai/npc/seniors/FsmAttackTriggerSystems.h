#pragma once

// What brains hear of combat and of their group: a hit becomes the word "Attacked", the one-frame
// senior-attacked mark goes at the end of the frame, and a staying creature that loses its senior
// hears "SeniorRemoved".

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Fsm {

// Hits of one frame queue one word: the flag is added once however many hits set it.
class FsmAttackedAddTriggerSystem final : public Ecs::AReactiveSystem<FsmEntity> {
public:
    static constexpr const char* Trigger = "Attacked";

    explicit FsmAttackedAddTriggerSystem(FsmContext& fsm);

protected:
    bool Filter(FsmEntity* entity) override { return entity->isFsmAttacked(); }
    void React(std::vector<FsmEntity*>& entities) override;
};

// The senior-attacked mark lives for one brain update.
class FsmSeniorAttackedRemoveSystem final : public Ecs::AReactiveSystem<FsmEntity> {
public:
    explicit FsmSeniorAttackedRemoveSystem(FsmContext& fsm);

protected:
    bool Filter(FsmEntity* entity) override { return entity->hasFsmSeniorAttacked(); }
    void React(std::vector<FsmEntity*>& entities) override;
};

// What FsmSeniorRemovedOnMutantAttackSystem keeps.
struct FsmSeniorRemovedOnMutantAttackSystemNeeds {
    FsmContext& _fsm;
    Ecs::Npc::NpcContextProvider& _npc;
};

// A creature whose NPC record stays put (Stay) and that loses its senior tells its head brain.
// Without a record or a head brain nothing is told; a staying creature without a brain is logged.
class FsmSeniorRemovedOnMutantAttackSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<FsmSeniorRemovedOnMutantAttackSystemNeeds> {
public:
    static constexpr const char* Trigger = "SeniorRemoved";

    FsmSeniorRemovedOnMutantAttackSystem(const FsmSeniorRemovedOnMutantAttackSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasNpc(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Fsm
