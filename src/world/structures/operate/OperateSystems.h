#pragma once

// Which actions the player may take: each action's availability follows its target's operate bits,
// and the plain state flags of structures are mirrored into those bits.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Platform::Engine {
class IDebugGui;
}

namespace Ecs::Structures {

using OperateSystemInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

// An action on a structure is inactive unless the structure holds every bit it needs and none it
// forbids; actions without those rules are left alone.
class OperateSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = OperateSystemInterfaces;
    OperateSystem(StructureContext& structures, ActionsContext& actions);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;

private:
    ActionsContext& _actions;
};

// The same for actions on creatures; one without rules is logged and left alone.
class OperateGameSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = OperateSystemInterfaces;
    OperateGameSystem(GameContext& game, ActionsContext& actions);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    ActionsContext& _actions;
};

// The Locked bit follows the Locked flag, on structures that have operate bits already.
class LockedSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = OperateSystemInterfaces;
    explicit LockedSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;
};

// The Blocked bit follows the Blocked flag.
class BlockedSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = OperateSystemInterfaces;
    explicit BlockedSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity*) override { return true; }
    void Execute(std::vector<StructureEntity*>& entities) override;
};

// Broken while not built or broken, and the Built bit, follow the Built flag.
class BuildSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = OperateSystemInterfaces;
    explicit BuildSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;
};

// A debug view: every station as a row of buttons with its name and operate bits.
class ShowAllOperateSystem final : public Platform::Di::IGuiRenderable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IGuiRenderable>;
    ShowAllOperateSystem(StructureContext& context, Platform::Engine::IDebugGui& gui) : _context(context), _gui(gui) {}

    void GuiRender() override;

private:
    StructureContext& _context;
    Platform::Engine::IDebugGui& _gui;
};

} // namespace Ecs::Structures
