#pragma once

// Which actions the player may take: each action's availability follows its target's operate bits,
// and the plain state flags of structures are mirrored into those bits.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Platform::Engine {
class IDebugGui;
}

namespace Ecs::Structures {

// What OperateSystem keeps.
struct OperateSystemNeeds {
    ActionsContext& _actions;
};

// An action on a structure is inactive unless the structure holds every bit it needs and none it
// forbids; actions without those rules are left alone.
class OperateSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                            private Platform::Di::Keeps<OperateSystemNeeds> {
public:
    OperateSystem(const OperateSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What OperateGameSystem keeps.
struct OperateGameSystemNeeds {
    ActionsContext& _actions;
};

// The same for actions on creatures; one without rules is logged and left alone.
class OperateGameSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                private Platform::Di::Keeps<OperateGameSystemNeeds> {
public:
    OperateGameSystem(const OperateGameSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// The Locked bit follows the Locked flag, on structures that have operate bits already.
class LockedSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit LockedSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// The Blocked bit follows the Blocked flag; a structure destroyed meanwhile is left alone.
class BlockedSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit BlockedSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// Broken while not built or broken, and the Built bit, follow the Built flag.
class BuildSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit BuildSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What ShowAllOperateSystem keeps.
struct ShowAllOperateSystemNeeds {
    StructureContext& _context;
    Platform::Engine::IDebugGui& _gui;
};

// A debug view: every station as a row of buttons with its name and operate bits.
class ShowAllOperateSystem final : public Platform::Di::IGuiRenderable,
                                   private Platform::Di::Keeps<ShowAllOperateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IGuiRenderable>;
    using Keeps::Keeps;

    void GuiRender() override;
};

} // namespace Ecs::Structures
