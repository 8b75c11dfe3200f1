#pragma once

// The pet's own states: resting by its kennel, lying injured, and the two short errands near the
// player (a spot beside the player where it eats, and an item on the floor that it marks).

#include "ai/fsm/keys/IFsmState.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}
namespace Ecs::Handlers {
class CommandBatchState;
}
namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Fsm {

// What PetInKennelState keeps.
struct PetInKennelStateNeeds {
    Structures::LocationNavigator& _navigator;
    CommandContext& _commands;
    Handlers::CommandBatchState& _batches;
    Platform::Engine::ITime& _time;
};

// Near the kennel the pet sits facing away from it; farther off it walks to a spot 2 units from the
// kennel on its own side, re-planning at most every 3 seconds while walking. No kennel, nothing.
class PetInKennelState final : public IFsmState, private Platform::Di::Keeps<PetInKennelStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* KennelBuilding = "Station.DogHouse";
    // Squared: about 2.45 units.
    static constexpr float SitDistance = 6.0f;
    static constexpr float SpotDistance = 2.0f;
    static constexpr float Pause = 3.0f;
    // Degrees within which the pet sits without turning first.
    static constexpr float FacingTolerance = 5.0f;
    static constexpr float SitDuration = 1000.0f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::PetInKennel; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;

private:
    void Sit(GameEntity& agent, const Platform::Vector3& away);
};

// Lying injured: a dead pet plays the death pose.
class PetInjuredState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr const char* DeathClip = "Death";

    EFsmState StateId() const override { return EFsmState::PetInjured; }
    void Enter(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Exit(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
};

// What PetSearchForDeadIdleState keeps.
struct PetSearchForDeadIdleStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    Handlers::CommandBatchState& _batches;
    Platform::IRandom& _random;
};

// The errand beside the player: a walk to a spot half a unit to a unit from the senior, then the
// eating animation; a pet that owns commands skips it. Leaving sets the state's cooldown.
class PetSearchForDeadIdleState final : public IFsmState, private Platform::Di::Keeps<PetSearchForDeadIdleStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::PetSearchForItem; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
};

// What PetSearchForItemIdleState keeps.
struct PetSearchForItemIdleStateNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    CommandContext& _commands;
};

// The errand that marks one visible, unmarked item on the floor near the pet and the senior.
// Leaving sets the state's cooldown.
class PetSearchForItemIdleState final : public IFsmState, private Platform::Di::Keeps<PetSearchForItemIdleStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    static constexpr float PetRange = 10.0f;
    static constexpr float SeniorRange = 8.0f;

    using Keeps::Keeps;

    EFsmState StateId() const override { return EFsmState::PetSearchForItem; }
    void Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
    void Update(FsmEntity&, FsmStateEntity&, GameEntity&) override {}
    void Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) override;
};

} // namespace Ecs::Fsm
