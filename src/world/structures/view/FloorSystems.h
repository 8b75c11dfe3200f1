#pragma once

// The live part of a location follows the player's room: the room, its floor and its building are
// active, the building's other floors are not, floors above the player's are not drawn. Creatures
// keep the floor they stand on; hidden structures carry the Hidden bit; icons follow creatures.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

// What RoomActivationSystem keeps.
struct RoomActivationSystemNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
};

// A room's structures and actions follow it; an active room makes its floor active.
class RoomActivationSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                   private Platform::Di::Keeps<RoomActivationSystemNeeds> {
public:
    explicit RoomActivationSystem(const RoomActivationSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What FloorActivationSystem keeps.
struct FloorActivationSystemNeeds {
    StructureContext& _structures;
};

// An active floor makes its building active and every other active child of the building inactive.
class FloorActivationSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                    private Platform::Di::Keeps<FloorActivationSystemNeeds> {
public:
    explicit FloorActivationSystem(const FloorActivationSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What BuildingDeactivationSystem keeps.
struct BuildingDeactivationSystemNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
};

// The outdoor active: everything under it active and every building reset to all floors inactive
// but drawn, while what stands in a building outside its floors is live with its actions. Inactive: its own structures
// and actions inactive, buildings as they are.
class BuildingDeactivationSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                         private Platform::Di::Keeps<BuildingDeactivationSystemNeeds> {
public:
    explicit BuildingDeactivationSystem(const BuildingDeactivationSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What FloorVisibilitySystem keeps.
struct FloorVisibilitySystemNeeds {
    StructureContext& _structures;
};

// Floors at or below the active floor are drawn, those above are not.
class FloorVisibilitySystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                    private Platform::Di::Keeps<FloorVisibilitySystemNeeds> {
public:
    explicit FloorVisibilitySystem(const FloorVisibilitySystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What OnNpcChangeFloorSystem keeps.
struct OnNpcChangeFloorSystemNeeds {
    StructureContext& _structures;
};

// A creature's entered trigger tells the floor it stands on (none outside every floor).
class OnNpcChangeFloorSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                     private Platform::Di::Keeps<OnNpcChangeFloorSystemNeeds> {
public:
    OnNpcChangeFloorSystem(const OnNpcChangeFloorSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcInFloorVisibilitySystem keeps.
struct NpcInFloorVisibilitySystemNeeds {
    GameContext& _game;
};

// Creatures other than the player on a floor whose drawing changed get its new state.
class NpcInFloorVisibilitySystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                         private Platform::Di::Keeps<NpcInFloorVisibilitySystemNeeds> {
public:
    NpcInFloorVisibilitySystem(const NpcInFloorVisibilitySystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    std::vector<GameEntity*> _onFloor; // replacing Floor moves a creature within the floor index
};

// What OnNpcMoveSystem keeps.
struct OnNpcMoveSystemNeeds {
    ActionsContext& _actions;
};

// The actions on a moving creature follow it.
class OnNpcMoveSystem final : public Ecs::AReactiveSystem<GameEntity>,
                              private Platform::Di::Keeps<OnNpcMoveSystemNeeds> {
public:
    OnNpcMoveSystem(const OnNpcMoveSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// The Hidden flag becomes the Hidden operate bit; a structure destroyed meanwhile is left alone.
class HiddenSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit HiddenSystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

class OnVisibleChangedStructureSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit OnVisibleChangedStructureSystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
