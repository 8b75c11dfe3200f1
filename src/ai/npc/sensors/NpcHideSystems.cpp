/*
 * Each of the three reactive systems here is woken by a collector, narrows what it gathered with
 * its Filter, and handles the rest in React, which reads without asking again the components
 * Filter has checked. Two of them collect on the operate bits: one copies a bit onto other
 * structures, the other turns bits into a scene object being active or not. The third collects on
 * the blueprint queue and keeps a single flag in step with it.
 */
#include "ai/npc/sensors/NpcHideSystems.h"

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/SceneObject.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Npc {

using Structures::EStructureOperate;

NpcHideSystem::NpcHideSystem(const NpcHideSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Operate())), Keeps(needs) {}

bool NpcHideSystem::Filter(StructureEntity* entity) {
    return entity->hasOperate() && entity->hasReferences() && !entity->references().List.empty();
}

void NpcHideSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* source : entities) {
        const bool hidden =
            (static_cast<int>(source->operate().Type) & static_cast<int>(EStructureOperate::Hidden)) != 0;
        // A copy: the writes below may reach the source itself through its own references.
        const auto references = source->references().List;
        for (const ::InstanceId& id : references) {
            StructureEntity* target = GetEntityWithId(_structures, id);
            if (target == nullptr) continue;
            // The value was read before the loop, so every reference gets the same one even if a
            // write lands on the source. False is written too, which clears the bit on the targets
            // once the source loses it.
            Structures::StructureContextExtension::SetOperate(*target, hidden, EStructureOperate::Hidden);
        }
    }
}

ScoutWorkingSystem::ScoutWorkingSystem(const ScoutWorkingSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::BlueprintQueue())), Keeps(needs) {}

bool ScoutWorkingSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasStationType() &&
           entity->stationType().Type == Stations::EStationType::Scout && entity->hasBlueprintQueue();
}

void ScoutWorkingSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        // A null or empty queue gives false, and both are ruled out before back(), which needs an
        // element. A finished order followed by an unfinished one gives true; the other way round
        // gives false.
        const auto& queue = station->blueprintQueue().Queue;
        station->isScoutWorking(queue && !queue->empty() && !queue->back().IsComplete);
    }
}

NpcSceneObjectHideSystem::NpcSceneObjectHideSystem(const NpcSceneObjectHideSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Operate())), Keeps(needs) {}

bool NpcSceneObjectHideSystem::IsShown(EStructureOperate operate, EStructureOperate hideStates, bool needAllToHide) {
    const int op = static_cast<int>(operate);
    const int hide = static_cast<int>(hideStates);
    // With hide bits 6 and operate bits 2, the all-bits rule gives 2 != 6, so shown, while the
    // any-bit rule gives 2 != 0, so hidden. With no hide bits at all, the first always hides and
    // the second always shows.
    return needAllToHide ? (op & hide) != hide : (op & hide) == 0;
}

void NpcSceneObjectHideSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        // Filter asks only for the operate bits and the rule, so the behaviour and the object
        // behind it are checked here.
        if (!structure->hasBehaviour()) continue;
        Platform::Engine::ABehaviour* behaviour = structure->behaviour().Component.Get();
        if (behaviour == nullptr) continue;
        const auto& rule = structure->visualHide();
        Zelk::Extensions::SceneObjectExtensions::SetActive(
            *behaviour, IsShown(structure->operate().Type, rule.HideStates, rule.NeedAllToHide));
    }
}

} // namespace Ecs::Npc
