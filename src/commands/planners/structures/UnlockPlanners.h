#pragma once

// The planners that unlock or open by work: lockpicking, breaking, clearing piles, planks and
// wire with a tool or by hand, the spade at a barricade, a stash and a door.

#include "commands/keys/Plan/EActionType.h"
#include "commands/planners/structures/StructureWork.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "platform/di/Injection.h"

#include <initializer_list>

namespace Ecs::Handlers {

class UnlockListener;
class UnlockWithoutToolListener;
class StructureAnimationListener;

// What one of the unlock planners adds to the common batch beyond its closing sound.
enum class EUnlockStep {
    None,
    // The weapon is put away while the tool works and taken up again after.
    PutWeaponAway,
    // The opened stash shows what it holds.
    Open,
    // The sound comes once the work is complete, undelayed, while the door plays its own animation.
    SoundWhenComplete,
};

// One unlock planner: its name, the verbs it takes, its closing sound and its extra step.
struct UnlockWork {
    const char* Name;
    std::initializer_list<::Plan::EActionType> Accepted;
    Ecs::Sound::EActionSoundName Sound;
    EUnlockStep Step;
};

// The batch every unlock planner makes: walk up, check, the start sound, the long animation handed
// to the listener, the closing sound, completion and the count, as its row says.
class AUnlockPlanner : public AStructurePlanner {
public:
    void Plan(CommandEntity& request, ActionsEntity* action) override;

protected:
    AUnlockPlanner(CommandBuilder& builder, Humans::IAnimationStateListener& listener, const UnlockWork& work)
        : AStructurePlanner(builder, work.Name, work.Accepted), _listener(listener), _work(work) {}

private:
    Humans::IAnimationStateListener& _listener;
    const UnlockWork& _work;
};

// The five rows; each planner below binds its own listener.
struct UnlockWorks {
    static const UnlockWork Unlock;
    static const UnlockWork UnlockWithTool;
    static const UnlockWork UnlockWithoutTool;
    static const UnlockWork OpenStash;
    static const UnlockWork OpenDoor;
};

// Unlocks with a tool the listener finds.
class UnlockPlanner final : public AUnlockPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    UnlockPlanner(CommandBuilder& builder, Platform::Di::From<UnlockListener, Humans::IAnimationStateListener> listener)
        : AUnlockPlanner(builder, listener, UnlockWorks::Unlock) {}
};

// The spade at a barricade: the weapon is put away while the tool works.
class UnlockWithToolPlanner final : public AUnlockPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    UnlockWithToolPlanner(CommandBuilder& builder,
                          Platform::Di::From<UnlockListener, Humans::IAnimationStateListener> listener)
        : AUnlockPlanner(builder, listener, UnlockWorks::UnlockWithTool) {}
};

// Kicks, clears or disables by hand.
class UnlockWithoutToolPlanner final : public AUnlockPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    UnlockWithoutToolPlanner(CommandBuilder& builder,
                             Platform::Di::From<UnlockWithoutToolListener, Humans::IAnimationStateListener> listener)
        : AUnlockPlanner(builder, listener, UnlockWorks::UnlockWithoutTool) {}
};

// Opens a stash by hand and shows what it holds.
class OpenStashPlanner final : public AUnlockPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    OpenStashPlanner(CommandBuilder& builder,
                     Platform::Di::From<UnlockWithoutToolListener, Humans::IAnimationStateListener> listener)
        : AUnlockPlanner(builder, listener, UnlockWorks::OpenStash) {}
};

// Opens a door while the door plays its own animation.
class OpenDoorPlanner final : public AUnlockPlanner {
public:
    using Injection = Platform::Di::Interfaces<IPlanner>;
    OpenDoorPlanner(CommandBuilder& builder,
                    Platform::Di::From<StructureAnimationListener, Humans::IAnimationStateListener> listener)
        : AUnlockPlanner(builder, listener, UnlockWorks::OpenDoor) {}
};

} // namespace Ecs::Handlers
