#pragma once

// The planners that unlock or open by work: lockpicking, breaking, clearing piles, planks and
// wire with a tool or by hand, the spade at a barricade, a stash and a door.

#include "commands/planners/structures/StructureWork.h"
#include "platform/di/Injection.h"

namespace Ecs::Handlers {

class UnlockListener;
class UnlockWithoutToolListener;
class StructureAnimationListener;

// Unlocks with a tool the listener finds.
class UnlockPlanner final : public AStructurePlanner {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IPlanner>, CommandBuilder&, UnlockListener&>;
    UnlockPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener);

    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    Humans::IAnimationStateListener& _listener;
};

// The spade at a barricade: the weapon is put away while the tool works.
class UnlockWithToolPlanner final : public AStructurePlanner {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IPlanner>, CommandBuilder&, UnlockListener&>;
    UnlockWithToolPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener);

    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    Humans::IAnimationStateListener& _listener;
};

// Kicks, clears or disables by hand.
class UnlockWithoutToolPlanner final : public AStructurePlanner {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IPlanner>, CommandBuilder&, UnlockWithoutToolListener&>;
    UnlockWithoutToolPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener);

    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    Humans::IAnimationStateListener& _listener;
};

// Opens a stash by hand and shows what it holds.
class OpenStashPlanner final : public AStructurePlanner {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IPlanner>, CommandBuilder&, UnlockWithoutToolListener&>;
    OpenStashPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener);

    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    Humans::IAnimationStateListener& _listener;
};

// Opens a door while the door plays its own animation.
class OpenDoorPlanner final : public AStructurePlanner {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IPlanner>, CommandBuilder&, StructureAnimationListener&>;
    OpenDoorPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener);

    void Plan(CommandEntity& request, ActionsEntity* action) override;

private:
    Humans::IAnimationStateListener& _listener;
};

} // namespace Ecs::Handlers
