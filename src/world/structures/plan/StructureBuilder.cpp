/*
 * Makes structure entities in two ways: at once from a behaviour already in the scene, or from a
 * template, through a coroutine that waits for the instance. Both find the parent by id and end in
 * StructureContextExtension::Create, which adds the components and links the children. The
 * coroutine's task is tied to the builder's cancellation source, which Dispose cancels.
 */
#include "world/structures/plan/StructureBuilder.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

namespace {

// The id and the strings are taken by value, so they live in the coroutine's frame across the
// wait. The services and the context are references and must outlive the task.
Platform::Tasks::Task<StructureEntity*> Build(IInstanceProvider& instances, Views::IParentProvider& parents,
                                              IInstancePoolContainer& pool, StructureContext& context,
                                              InstanceId parentId, std::string name, std::string templateKey,
                                              Platform::Vector3 localPosition) {
    Platform::Engine::Ref<Platform::Engine::SceneObject> instance = co_await instances.Get(templateKey);
    Platform::Engine::SceneObject* object = instance.Get();
    if (object == nullptr) {
        throw Platform::Exception("[StructureBuilder] The instance of \"" + templateKey +
                                  "\" was destroyed before use");
    }
    const std::string fullName = name + "." + templateKey;
    // Looked up after the wait and not before it, so a parent that went away meanwhile is found
    // missing here instead of being used through a stale pointer.
    StructureEntity* parent = GetEntityWithId(context, parentId);
    auto* behaviour = object->GetBehaviour<IStructureBehaviour>();
    if (parent == nullptr || behaviour == nullptr) {
        // Given back before the throw, because the caller receives no pointer through which it
        // could return the object.
        pool.Return(templateKey, *object);
        throw Platform::Exception(parent == nullptr ? "[StructureBuilder] \"" + fullName + "\" names the parent " +
                                                          parentId.ToString() + ", which is no structure"
                                                    : "[StructureBuilder] The template \"" + templateKey +
                                                          "\" has no structure behaviour on its root");
    }
    // Create reads the object's world pose, so the object has to be in place by then. The local
    // position counts from the new parent and is therefore set after it.
    parents.SetParent(*object);
    object->LocalPosition(localPosition);
    object->Name(templateKey);
    co_return &StructureContextExtension::Create(context, *behaviour, *parent, fullName);
}

} // namespace

StructureEntity& StructureBuilder::ParentOf(InstanceId parentId) const {
    StructureEntity* parent = GetEntityWithId(_context, parentId);
    if (parent == nullptr) {
        throw Platform::Exception("[StructureBuilder] The parent " + parentId.ToString() + " is no structure");
    }
    return *parent;
}

StructureEntity& StructureBuilder::Initialize(InstanceId parentId, IStructureBehaviour& behaviour,
                                              const std::string& fullName) {
    return StructureContextExtension::Create(_context, behaviour, ParentOf(parentId), fullName);
}

Platform::Tasks::Task<StructureEntity*> StructureBuilder::Instantiate(InstanceId parentId, std::string name,
                                                                      std::string templateKey,
                                                                      Platform::Vector3 localPosition) {
    auto task =
        Build(_instances, _parents, _pool, _context, parentId, std::move(name), std::move(templateKey), localPosition);
    task.Own(_lifetime.Token());
    return task;
}

} // namespace Ecs::Structures
