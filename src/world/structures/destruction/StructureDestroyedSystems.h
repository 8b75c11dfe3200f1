#pragma once

// The end of structures and their actions: a structure flagged Destroyed gives up its actions,
// containers, icons, scene object and list contents, and is destroyed with its actions at the end of
// the frame's execution pass.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Radar/RadarFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "world/structures/destruction/WorldIconsPanelPresenter.h"

#include <vector>

namespace Ecs::Structures {

// What StructureDestroyedSystem keeps.
struct StructureDestroyedSystemNeeds {
    ActionsContext& _actions;
    StorekeeperContext& _storekeeper;
    RadarContext& _radar;
};

class StructureDestroyedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                       private Platform::Di::Keeps<StructureDestroyedSystemNeeds> {
public:
    StructureDestroyedSystem(const StructureDestroyedSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    std::vector<ActionsEntity*> _buffer;
};

// What ActionsDestroyedSystem keeps.
struct ActionsDestroyedSystemNeeds {
    RadarContext& _radar;
    Ui::WorldIcons::WorldIconsPanelPresenter& _presenter;
};

class ActionsDestroyedSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                     private Platform::Di::Keeps<ActionsDestroyedSystemNeeds> {
public:
    ActionsDestroyedSystem(const ActionsDestroyedSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// Destroys every flagged structure, then every flagged action; one reused buffer each.
class StructureFinallyDestroyedSystem final : public Ecs::AExecuteSystem {
public:
    StructureFinallyDestroyedSystem(StructureContext& structures, ActionsContext& actions);

    void Execute() override;

private:
    Platform::Ecs::Group<StructureEntity>& _structures;
    Platform::Ecs::Group<ActionsEntity>& _actions;
    std::vector<StructureEntity*> _structureBuffer;
    std::vector<ActionsEntity*> _actionBuffer;
};

} // namespace Ecs::Structures
