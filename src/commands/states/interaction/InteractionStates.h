#pragma once

// The states that act on a structure once the creature has arrived: opening what its action leads
// to, signalling it, unlocking it at once, and seating the player at a turret.

#include "commands/IHumanState.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

#include <utility>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Ecs::Handlers {
class IActionOpener;
}
namespace Ecs::Views {
class IParentProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ecs::Humans::States {

// What OpenHumanState keeps.
struct OpenHumanStateNeeds {
    std::vector<Ecs::Handlers::IActionOpener*> _openers;
    ActionsContext& _actions;
};

// Offers the command's action to the openers in binding order, once the agent stands within the
// action's reach of the command's position; the first that accepts it opens it. Out of reach, the
// command fails.
class OpenHumanState final : public IHumanState, private Platform::Di::Keeps<OpenHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    // The reach without the action's own radius.
    static constexpr float Reach = 0.25f;

    explicit OpenHumanState(const OpenHumanStateNeeds& needs) : Keeps(needs) {}

    Enums::EHumanState Id() const override { return Enums::EHumanState::Open; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What InteractHumanState keeps.
struct InteractHumanStateNeeds {
    StructureContext& _structures;
    Platform::Engine::ITime& _time;
};

// Signals the command's structure after a short pause, when the agent is still within its reach;
// otherwise the command fails.
class InteractHumanState final : public IHumanState, private Platform::Di::Keeps<InteractHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float Reach = 0.25f;
    static constexpr float PauseDuration = 0.02f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Interact; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What TurretHumanState keeps.
struct TurretHumanStateNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
    ActionsContext& _actions;
    StructureContext& _structures;
    Ecs::Views::IParentProvider& _parents;
};

// Seats the player at the turret of the command's action and holds the batch until the turret's
// panel lets the player go. An unbuilt turret opens its build window and fails.
class TurretHumanState final : public IHumanState, private Platform::Di::Keeps<TurretHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    // Headings closer than this to the action's are left as they are.
    static constexpr float RotationTolerance = 0.1f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Turret; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What FastUnlockState keeps.
struct FastUnlockStateNeeds {
    ActionsContext& _actions;
    StructureContext& _structures;
};

// Unlocks the structure of the command's action at once.
class FastUnlockState final : public IHumanState, private Platform::Di::Keeps<FastUnlockStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::FastUnlock; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

} // namespace Ecs::Humans::States
