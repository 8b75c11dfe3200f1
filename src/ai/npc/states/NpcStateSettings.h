#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/npc/keys/NpcId.h"
#include "core/extensions/FloatRange.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "platform/core/Exception.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Fsm {

// The authored settings of the creature states, one class per state kind.

// Flight from a frightening creature.
class ScaredStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::Scared; }

    // Seconds between re-plans while the creature is fully alarmed.
    float Pause = 0.5f;
    // How far one flight goes, in metres.
    ::Extensions::FloatRange Distance{2.0f, 6.0f};
    // Kept for the blueprints that set it; the flight itself does not read it.
    bool CanReactToNoiseSources = false;
};

using TurningToEnemyStateSettings = FixedFsmStateBlueprint<EFsmState::TurningToEnemy>;

class PursueStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::Pursue; }

    // Re-plan interval while the agent has not arrived, in seconds of real time.
    float Pause = 0.0f;
    // Aim ahead of a moving target instead of at where it stands.
    bool ShouldPredictPath = true;
};

using AttackStateSettings = FixedFsmStateBlueprint<EFsmState::Attack>;
using AfterAttackStateSettings = FixedFsmStateBlueprint<EFsmState::AfterAttack>;

class UseAbilityStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::UseAbility; }

    // The name of the ability's behaviour-tree asset.
    std::string Tree;
    bool IsRestorePushForce = false;
    bool IsCleanUpCombatEntitiesOnInterruption = false;
    bool IsStopMovement = false;
    bool IsEnableNavigationAgent = false;
};

// One kind of minion and how many of it to call up.
struct SpawnNpcEntry {
    Npc::NpcId Id;
    std::int32_t Count = 0;
};

class SpawnMinionsStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::SpawnMinions; }

    std::vector<SpawnNpcEntry> Spawned;
};

using IdleStateSettings = FixedFsmStateBlueprint<EFsmState::Idle>;
using SleepingStateSettings = FixedFsmStateBlueprint<EFsmState::Sleeping>;
using WakingUpStateSettings = FixedFsmStateBlueprint<EFsmState::WakingUp>;
using ImmobilizedStateSettings = FixedFsmStateBlueprint<EFsmState::Immobilized>;
using DeadStateSettings = FixedFsmStateBlueprint<EFsmState::Dead>;

using PatrolStateSettings = FixedFsmStateBlueprint<EFsmState::Patrol>;

// Roaming the named structures' waypoints, now and then around the player.
class SearchStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::Search; }

    // Names of the structures whose waypoints are the search points.
    std::vector<std::string> WaypointStructures;
    // The share of points drawn around the player instead.
    float PlayerChance = 0.1f;
    // How far around the player a point may lie, beyond the first unit.
    float PlayerRange = 0.0f;
    // Seconds of real time between new points.
    float Pause = 0.0f;
};

// Walking over to the loudest heard noise.
class InspectNoiseSourceStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::InspectNoiseSource; }

    // The named pause the blueprint times the inspection with; dropped on exit.
    std::int32_t PauseId = 314;
    // How far from the noise the walk may end, in units.
    float RandomDestinationOffset = 1.5f;
};

class VigilantStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::Vigilant; }

    // The named pause dropped on exit.
    std::int32_t VigilantPauseId = 0;
};

// Beside the senior.
class SubordinateIdleStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::SubordinateIdle; }

    // The named pause that lets the rest run at most once a second.
    std::int32_t IdlePauseId = 130;
    // The named pause after which a fresh spot is taken even when the senior stood.
    std::int32_t ForceRandomPauseId = 131;
    // Where the senior's ground position is kept (this id and the next).
    std::int32_t SeniorPositionId = 150;
    float ChangePositionCooldown = 0.0f;
    // The least and greatest offset of the spot, in units.
    Platform::Vector2 RandomOffsetRange{0.0f, 0.0f};
};

class SubordinatePursueStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::SubordinatePursue; }

    // Seconds between re-plans while walking.
    float Pause = 1.0f;
};

using SubordinateAggressiveStateSettings = FixedFsmStateBlueprint<EFsmState::SubordinateAggressive>;

class SubordinateRetreatStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::SubordinateRetreat; }

    bool ShouldUpdateRetreatPath = false;
    std::int32_t PauseForWalkId = 300;
    float UpdateRetreatPathCooldown = 3.0f;
    // Joined into the follower's operate flags on entry; none leaves them.
    std::vector<::Ecs::Games::EGameOperate> Operates;
};

class SubordinateInactiveStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::SubordinateInactive; }

    bool ShouldSendAnalytics = false;
    std::vector<::Ecs::Games::EGameOperate> Operates;
};

using SubordinateInactiveInMutantAttackStateSettings =
    FixedFsmStateBlueprint<EFsmState::SubordinateInactiveInMutantAttack>;

// Resting by the kennel.
class PetInKennelStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::PetInKennel; }

    std::int32_t PauseForWalkId = 200;
    std::int32_t PauseForSitId = 201;
};

using PetInjuredStateSettings = FixedFsmStateBlueprint<EFsmState::PetInjured>;

// The pet's errands near the player: both report the item errand's kind, so one state object
// serves both (the one bound last), reading the cooldown through this base.
class PetErrandStateSettings : public FsmStateBlueprint {
public:
    EFsmState Type() const final { return EFsmState::PetSearchForItem; }

    // Seconds before the errand may run again.
    float StateCooldown = 180.0f;
};

// The errand beside the player.
class PetSearchForDeadStateSettings final : public PetErrandStateSettings {};

// The errand that marks an item; what the blueprints' errand nodes are read as.
class PetSearchForItemStateSettings final : public PetErrandStateSettings {};

// The state entity's settings as the class of its state's kind; a node of another kind, or none,
// is a programming error of the blueprint's build.
template <typename TSettings>
const TSettings& SettingsOf(const FsmStateEntity& state, std::string_view owner) {
    const auto* settings = state.hasFsmStateBlueprint()
                               ? dynamic_cast<const TSettings*>(state.fsmStateBlueprint().Reference.get())
                               : nullptr;
    if (settings == nullptr)
        throw Platform::Exception("[" + std::string(owner) + "] State " + state.id().Value.ToString() +
                                  " has no settings of its kind");
    return *settings;
}

} // namespace Ecs::Fsm
