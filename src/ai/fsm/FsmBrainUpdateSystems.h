#pragma once

#include "ai/fsm/FsmStateStrategy.h"
#include "ai/fsm/keys/IFsmTransition.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"

namespace Ecs::Fsm {

// What both per-frame walks over the brains share: the group, the look-ups of a brain's creature
// and current state, and how a brain that fails is taken out of the frame.
class FsmBrainWalk {
protected:
    FsmBrainWalk(FsmContext& fsm, GameContext& game, FsmStateContext& states);

    // Calls step(brain, state, agent) for every active brain of a pooled copy of the group. A brain
    // whose creature or current state is gone loses Active with one error; a brain whose state or
    // condition throws loses Active before the exception goes on, so the others still run on the
    // next frames.
    template <typename TStep>
    void Walk(TStep&& step);

    FsmContext& _fsm;
    GameContext& _game;
    FsmStateContext& _states;
    Platform::Ecs::Group<FsmEntity>& _group;

private:
    bool Resolve(FsmEntity& fsm, FsmStateEntity*& state, GameEntity*& agent) const;
};

// What FsmBrainUpdateSystem keeps.
struct FsmBrainUpdateSystemNeeds {
    FsmStateStrategy& _strategy;
    Platform::Engine::ITime& _time;
};

// Once per frame, at most one transition per active brain: the first trigger word in queue order
// whose transition passes, else the first ordered transition that passes. The queue is emptied
// either way.
class FsmBrainUpdateSystem final : public Ecs::AExecuteSystem,
                                   private FsmBrainWalk,
                                   private Platform::Di::Keeps<FsmBrainUpdateSystemNeeds> {
public:
    FsmBrainUpdateSystem(const FsmBrainUpdateSystemNeeds& needs, FsmContext& fsm, GameContext& game,
                         FsmStateContext& states);

    void Execute() override;

private:
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent);
    void Switch(FsmEntity& fsm, FsmStateEntity& current, GameEntity& agent, const IFsmTransition& transition);
};

// What FsmStateUpdateSystem keeps.
struct FsmStateUpdateSystemNeeds {
    FsmStateStrategy& _strategy;
};

// Right after the brain update: Update of every active brain's current state.
class FsmStateUpdateSystem final : public Ecs::AExecuteSystem,
                                   private FsmBrainWalk,
                                   private Platform::Di::Keeps<FsmStateUpdateSystemNeeds> {
public:
    FsmStateUpdateSystem(const FsmStateUpdateSystemNeeds& needs, FsmContext& fsm, GameContext& game,
                         FsmStateContext& states);

    void Execute() override;
};

// What UpdateStateCooldownSystem keeps.
struct UpdateStateCooldownSystemNeeds {
    Platform::Engine::ITime& _time;
};

// Counts state cooldowns down by the scaled frame time and removes them at zero.
class UpdateStateCooldownSystem final : public Ecs::AReactiveSystem<FsmStateEntity>,
                                        private Platform::Di::Keeps<UpdateStateCooldownSystemNeeds> {
public:
    UpdateStateCooldownSystem(const UpdateStateCooldownSystemNeeds& needs, FsmStateContext& states);

protected:
    bool Filter(FsmStateEntity* entity) override;
    void React(std::vector<FsmStateEntity*>& entities) override;
};

} // namespace Ecs::Fsm
