#pragma once

// The planners of fighting and weapons: the attack on a creature, the change of weapon and the
// reload, which joins the batch the agent runs when the request names it.

#include "commands/planners/IPlanner.h"
#include "platform/di/Injection.h"

namespace Ecs::Humans {
class IStateListener;
}

namespace Ecs::Handlers {

class CommandBuilder;
class AttackWithMagazineListener;

// What AttackPlanner keeps.
struct AttackPlannerNeeds {
    CommandBuilder& _builder;
    Platform::Di::From<AttackWithMagazineListener, Humans::IStateListener> _listener;
};

// Check and draw the weapon, pursue the creature, attack it and stand up again.
class AttackPlanner final : public IPlanner, private Platform::Di::Keeps<AttackPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What ChangeWeaponPlanner keeps.
struct ChangeWeaponPlannerNeeds {
    CommandBuilder& _builder;
};

class ChangeWeaponPlanner final : public IPlanner, private Platform::Di::Keeps<ChangeWeaponPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

// What WeaponReloadPlanner keeps.
struct WeaponReloadPlannerNeeds {
    CommandBuilder& _builder;
};

// A reload with the batch of the request's Index, so it runs after what the agent is doing and
// does not supersede it; without one, a batch of its own.
class WeaponReloadPlanner final : public IPlanner, private Platform::Di::Keeps<WeaponReloadPlannerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    using Keeps::Keeps;

    bool Accepts(CommandEntity& request) override;
    void Plan(CommandEntity& request, ActionsEntity* action) override;
};

} // namespace Ecs::Handlers
