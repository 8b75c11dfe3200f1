#pragma once

// The guidance line's entity and its switches: the line is made once per scene and attached to the
// player's view, shown while a guidance target is wanted, and switched with its element's Active.

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <string_view>
#include <vector>

namespace Ui::Guidance {

class IPathBehaviour;

// The path behaviour of an element; nullptr when its view went or is none.
IPathBehaviour* PathBehaviourOf(DuderoEntity& element);

// What CreatePathSystem keeps.
struct CreatePathSystemNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
};

class CreatePathSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem>,
                               private Platform::Di::Keeps<CreatePathSystemNeeds> {
public:
    static constexpr std::string_view Prefab = "PlayerPath";

    explicit CreatePathSystem(const CreatePathSystemNeeds& needs) : Keeps(needs) {}

    // The line's Game entity: Id, Position zero, Rotation 0, Prefab "PlayerPath", Index 0.
    void Initialize() override;
    // Attaches the line to the player's view once both exist.
    void Execute() override;

    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

// What PathVisibleSystem keeps.
struct PathVisibleSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    DuderoContext& _dudero;
};

// Wanted while an arrow target is on, or while the player has a destination (with a target, or a
// whole location) that guidance is not told to ignore. Only an Active element is switched on.
class PathVisibleSystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<PathVisibleSystemNeeds> {
public:
    explicit PathVisibleSystem(const PathVisibleSystemNeeds& needs) : Keeps(needs) {}

    void Execute() override;
    bool IsWanted();
};

// What PathEnablerSystem keeps.
struct PathEnablerSystemNeeds {
    DuderoContext& _dudero;
};

// Switches the line when its element's Active comes or goes: on while Active and an arrow target is
// on or the arrow has requests. It reads the context's arrow components, which live on the arrow's
// element, not the line's.
class PathEnablerSystem final : public ::Ecs::AReactiveSystem<DuderoEntity>,
                                private Platform::Di::Keeps<PathEnablerSystemNeeds> {
public:
    explicit PathEnablerSystem(const PathEnablerSystemNeeds& needs);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ui::Guidance
