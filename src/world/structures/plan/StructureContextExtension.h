#pragma once

#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/keys/Ecs/Structures/EStructureType.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <string>

namespace Platform::Engine {
class ABehaviour;
}

namespace Ecs::Structures {

class OutdoorBehaviour;

// Making Structure entities and registering listeners on them.
class StructureContextExtension {
public:
    // "Outdoor", the root of the name tree: no parent, no position.
    static StructureEntity& CreateOutdoor(StructureContext& context, const OutdoorBehaviour& outdoor);
    // Name, parent, the parent's level when it has one, a new id and the kind.
    static StructureEntity& Create(StructureContext& context, const std::string& name, StructureEntity& parent,
                                   EStructureType type);
    // The same for a scene object's component: Collider for a collider, Behaviour for any other
    // behaviour, and the object's instance id.
    static StructureEntity& Create(StructureContext& context, Platform::Engine::ABehaviour& component,
                                   const std::string& name, StructureEntity& parent, EStructureType type);
    // A structure behaviour found under a plan's active root, named "{parent}.{object}".
    static StructureEntity& Create(StructureContext& context, IStructureBehaviour& behaviour, StructureEntity& parent);
    // The same under a given full name, then linked with its children in order. An empty child slot
    // throws, with the slots before it linked and the entity left as it is.
    static StructureEntity& Create(StructureContext& context, IStructureBehaviour& behaviour, StructureEntity& parent,
                                   const std::string& fullName);

    // The behaviour itself when it is a T, else its first child that is one, else nullptr.
    template <typename T>
    static T* FindBehaviour(IStructureBehaviour& behaviour) {
        if (auto* self = dynamic_cast<T*>(&behaviour)) return self;
        for (const StructureChildRef& child : behaviour.Children()) {
            if (auto* found = dynamic_cast<T*>(child.Get())) return found;
        }
        return nullptr;
    }

    // Every entity with Reparent gets as parent the structure of that scene-object instance id. An id
    // that names no structure is logged and dropped, the parent left as it was.
    static void Reparent(StructureContext& context);

    // Each add makes the list when the entity has none and replaces the component, so its watchers
    // see a change; each remove does nothing without the component.
    static StructureEntity& AddTriggerListener(StructureEntity& entity, IOnStructureTriggerListener& listener);
    static StructureEntity& RemoveTriggerListener(StructureEntity& entity, IOnStructureTriggerListener& listener);
    static StructureEntity& AddSignalListener(StructureEntity& entity, IOnSignalChangedListener& listener);
    static StructureEntity& RemoveSignalListener(StructureEntity& entity, IOnSignalChangedListener& listener);
    static StructureEntity& AddOperateListener(StructureEntity& entity, IOnOperateChangedListener& listener);

    // Operate without the bit, added with no bits when absent; always a replacement, so the operate
    // watchers run.
    static void ClearOperateBit(StructureEntity& entity, EStructureOperate bit);
};

} // namespace Ecs::Structures
