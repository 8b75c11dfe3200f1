#pragma once

// Structures that follow others: a structure's Hidden bit spreads to the structures it references,
// structures with a visual-hide rule show their scene object by their operate bits, and the scout
// station counts as working while its last order is unfinished.

#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Npc {

// What NpcHideSystem keeps.
struct NpcHideSystemNeeds {
    StructureContext& _structures;
};

// Every change of a structure's operate bits sets the Hidden bit of each structure it references to
// its own, overwriting what the referenced structure had; ones gone are skipped.
class NpcHideSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                            private Platform::Di::Keeps<NpcHideSystemNeeds> {
public:
    explicit NpcHideSystem(const NpcHideSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What ScoutWorkingSystem keeps.
struct ScoutWorkingSystemNeeds {
    StructureContext& _structures;
};

// A scout station works while its queue's last order is not complete; orders ahead of it do not
// count.
class ScoutWorkingSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                 private Platform::Di::Keeps<ScoutWorkingSystemNeeds> {
public:
    explicit ScoutWorkingSystem(const ScoutWorkingSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What NpcSceneObjectHideSystem keeps.
struct NpcSceneObjectHideSystemNeeds {
    StructureContext& _structures;
};

// A structure with a visual-hide rule shows its scene object by its operate bits: hidden once every
// hide bit is set (NeedAllToHide), or once any is.
class NpcSceneObjectHideSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                       private Platform::Di::Keeps<NpcSceneObjectHideSystemNeeds> {
public:
    explicit NpcSceneObjectHideSystem(const NpcSceneObjectHideSystemNeeds& needs);

    // Whether the object is shown under these operate bits.
    static bool IsShown(Structures::EStructureOperate operate, Structures::EStructureOperate hideStates,
                        bool needAllToHide);

protected:
    bool Filter(StructureEntity* entity) override { return entity->hasOperate() && entity->hasVisualHide(); }
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Npc
