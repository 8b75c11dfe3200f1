#pragma once

#include "commands/keys/Plan/EActionType.h"
#include "creatures/keys/ViewReferences.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <string>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Games {

class IAnimationsDatabase;
class ILongAnimationsDatabase;

// Writes a clip request. A missing clip (an action the database lacks) is still requested, as the
// none clip, which the animation player ends at once, so the requester is never left waiting.
void RequestAnimationClip(GameEntity& agent, const std::string& name, const AnimationClipRef& clip, float now);

// The least command an animation start needs until the command planners land: a Command entity with
// a new id, the creature as owner and the interaction action.
CommandEntity& CreateCommand(CommandContext& commands, InstanceId owner, Plan::EActionType action);

// What AShortAnimationRequestSystem keeps.
struct AShortAnimationRequestSystemNeeds {
    IAnimationsDatabase& _animations;
    Platform::Engine::ITime& _time;
};

// The systems that request a short action's clip from the short database at the game's time.
class AShortAnimationRequestSystem : public Ecs::AReactiveSystem<GameEntity>,
                                     protected Platform::Di::Keeps<AShortAnimationRequestSystemNeeds> {
protected:
    AShortAnimationRequestSystem(const AShortAnimationRequestSystemNeeds& needs, GameContext& game,
                                 const Platform::Ecs::Matcher& trigger, Platform::Ecs::GroupEvent groupEvent);
    float Now() const;
};

// A short action becomes its clip, played under an empty name; the hands let go of the item meanwhile.
class SetAnimationEventSystem final : public AShortAnimationRequestSystem {
public:
    SetAnimationEventSystem(GameContext& game, IAnimationsDatabase& animations, Platform::Engine::ITime& time);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What SetLongAnimationEventSystem keeps.
struct SetLongAnimationEventSystemNeeds {
    ILongAnimationsDatabase& _animations;
    Platform::Engine::ITime& _time;
};

// A long action enters and loops; its removal stops the loop and reports the action done.
class SetLongAnimationEventSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                          private Platform::Di::Keeps<SetLongAnimationEventSystemNeeds> {
public:
    SetLongAnimationEventSystem(const SetLongAnimationEventSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// A death clip for creatures whose state machine does not request one itself.
class PlayAnimationWhenAgentIsDeadSystem final : public AShortAnimationRequestSystem {
public:
    PlayAnimationWhenAgentIsDeadSystem(GameContext& game, IAnimationsDatabase& animations,
                                       Platform::Engine::ITime& time);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// Every revived creature, state machine or not, gets up with the revive clip.
class PlayAnimationWhenAgentIsReviveSystem final : public AShortAnimationRequestSystem {
public:
    PlayAnimationWhenAgentIsReviveSystem(GameContext& game, IAnimationsDatabase& animations,
                                         Platform::Engine::ITime& time);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcSpawnPointAddedSetStartAnimationSystem keeps.
struct NpcSpawnPointAddedSetStartAnimationSystemNeeds {
    StructureContext& _structures;
    CommandContext& _commands;
    ILongAnimationsDatabase& _animations;
};

// A creature placed at a spawn point that asks for a long animation starts it through a command.
class NpcSpawnPointAddedSetStartAnimationSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<NpcSpawnPointAddedSetStartAnimationSystemNeeds> {
public:
    NpcSpawnPointAddedSetStartAnimationSystem(const NpcSpawnPointAddedSetStartAnimationSystemNeeds& needs,
                                              GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What PlayAgentDeadTweenAnimationIsContainerEmptySystem keeps.
struct PlayAgentDeadTweenAnimationIsContainerEmptySystemNeeds {
    StructureContext& _structures;
    GameContext& _game;
};

// An emptied corpse container hides its dead creature for good.
class PlayAgentDeadTweenAnimationIsContainerEmptySystem final
    : public Ecs::AReactiveSystem<StorekeeperEntity>,
      private Platform::Di::Keeps<PlayAgentDeadTweenAnimationIsContainerEmptySystemNeeds> {
public:
    PlayAgentDeadTweenAnimationIsContainerEmptySystem(
        const PlayAgentDeadTweenAnimationIsContainerEmptySystemNeeds& needs, StorekeeperContext& containers);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ecs::Games
