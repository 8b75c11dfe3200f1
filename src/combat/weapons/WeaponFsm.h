#pragma once

#include "combat/weapons/IWeaponState.h"
#include "ecs/Game/GameFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <array>
#include <vector>

namespace Ecs::Games::Weapons {

// What WeaponFsm keeps.
struct WeaponFsmNeeds {
    IWeaponParametersSetter& _parameters;
};

// The weapon state machine of every creature: one shared state per weapon type, the current one in
// the agent's AnimationWeaponState. It hands the agent's due animation events to that state.
class WeaponFsm final : public IWeaponFsm,
                        public Platform::Di::IDisposable,
                        private Platform::Di::Keeps<WeaponFsmNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWeaponFsm, IAnimationExecuteEventProcessor, Platform::Di::IDisposable>;

    // A later state of a type replaces an earlier one.
    WeaponFsm(const WeaponFsmNeeds& needs, std::vector<IWeaponState*> states);

    bool Apply(GameEntity& agent) override;
    void Process(GameEntity& agent) override;
    void SetState(GameEntity& agent, Shared::EWeaponType type) override;
    void Refresh(GameEntity& agent) override;
    void Dispose() override { _states.fill(nullptr); }

private:
    // Throws for a type no state was bound for.
    IWeaponState& StateOf(Shared::EWeaponType type) const;
    // Makes next current and the pending weapon the active one, then enters it.
    void ApplyNext(GameEntity& agent, Shared::EWeaponType next);

    std::array<IWeaponState*, 4> _states{};
};

// Raises the animation triggers that someone registered, for the names among the due events.
class AnimationExecuteTriggerEventProcessor final : public IAnimationExecuteEventProcessor {
public:
    using Injection = Platform::Di::Interfaces<IAnimationExecuteEventProcessor>;

    bool Apply(GameEntity& agent) override;
    void Process(GameEntity& agent) override;
};

// What WeaponParametersSetter keeps.
struct WeaponParametersSetterNeeds {
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
};

// WeaponParameters from the active weapon's row: its range, damage range and duration, and the
// fixed pursue multiplier.
class WeaponParametersSetter final : public IWeaponParametersSetter,
                                     private Platform::Di::Keeps<WeaponParametersSetterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWeaponParametersSetter>;
    static constexpr float PursueMultiplier = 0.85f;

    using Keeps::Keeps;

    void SetParameters(GameEntity& agent) override;
};

} // namespace Ecs::Games::Weapons
