#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"
#include "ai/npc/keys/NpcId.h"
#include "core/extensions/FloatRange.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "platform/core/Exception.h"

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
