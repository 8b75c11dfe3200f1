/*
 * Creates structure entities and changes the listener lists, parents and state bits on them. The
 * Create overloads build on one another: name, parent, level, id and kind first, then the scene
 * component, then pose and sound, and last the links to the behaviour and its children. Changes to
 * listeners and bits end in a Replace call even when the value comes out the same, so that
 * whatever watches the component runs. Reparent turns the scene instance ids that entities carry
 * as requests into parent entity ids.
 */
#include "world/structures/plan/StructureContextExtension.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/physics/Collider.h"
#include "services/logging/D.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/StructurePooledList.h"
#include "world/structures/plan/StructureTransforms.h"
#include "world/structures/view/SoundBehaviour.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Ecs::Structures {

namespace {

// Adds no Parent, and that is what ends the climb of GetFloor at the outdoor.
StructureEntity& NewEntity(StructureContext& context, const std::string& name, EStructureType type) {
    StructureEntity& entity = *context.CreateEntity();
    entity.AddName(name);
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    entity.AddStructure(type);
    return entity;
}

// The member pointers let one body serve three listener components, each holding its list by
// shared pointer. The list is changed in place and the same pointer put back, so another holder of
// that pointer sees the change as well. Listeners are raw pointers: one has to be removed before
// it is destroyed. Adding the same listener twice stores it twice.
template <typename TListener, typename THas, typename TGet, typename TAdd, typename TReplace>
StructureEntity& AddListener(StructureEntity& entity, TListener* listener, THas has, TGet get, TAdd add,
                             TReplace replace) {
    if (!(entity.*has)()) (entity.*add)(std::make_shared<std::vector<TListener*>>());
    // A copy of the shared pointer, which keeps the list alive while the component is replaced
    // below.
    auto list = (entity.*get)().Listeners;
    list->push_back(listener);
    (entity.*replace)(list);
    return entity;
}

// Takes out the first match only, so a listener added twice needs two removals. The replacement
// runs even when the listener was not found, and a list that becomes empty stays on the entity.
template <typename TListener, typename THas, typename TGet, typename TReplace>
StructureEntity& RemoveListener(StructureEntity& entity, TListener* listener, THas has, TGet get, TReplace replace) {
    if (!(entity.*has)()) return entity;
    auto list = (entity.*get)().Listeners;
    if (const auto found = std::find(list->begin(), list->end(), listener); found != list->end()) list->erase(found);
    (entity.*replace)(list);
    return entity;
}

} // namespace

StructureEntity& StructureContextExtension::CreateOutdoor(StructureContext& context, const OutdoorBehaviour& outdoor) {
    StructureEntity& entity = NewEntity(context, "Outdoor", EStructureType::Outdoor);
    entity.AddInstanceId(outdoor.Owner().InstanceId());
    return entity;
}

StructureEntity& StructureContextExtension::Create(StructureContext& context, const std::string& name,
                                                   StructureEntity& parent, EStructureType type) {
    StructureEntity& entity = *context.CreateEntity();
    entity.AddName(name);
    // The parent is held by id and not by pointer, so each use looks it up again and must expect
    // to find nothing.
    entity.AddParent(parent.id().Value);
    // Copied once at creation; nothing here carries a later change of the parent's level down to
    // the child.
    if (parent.hasLevel()) entity.AddLevel(parent.level().Index);
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    entity.AddStructure(type);
    return entity;
}

StructureEntity& StructureContextExtension::Create(StructureContext& context, Platform::Engine::ABehaviour& component,
                                                   const std::string& name, StructureEntity& parent,
                                                   EStructureType type) {
    StructureEntity& entity = Create(context, name, parent, type);
    Platform::Engine::SceneObject& object = component.Owner();
    // The narrower type is tested first, since a collider arrives here as a behaviour too. The
    // entity gets Collider or Behaviour, not both.
    if (auto* collider = dynamic_cast<Platform::Physics::ACollider*>(&component)) {
        entity.AddCollider(collider->GetRef());
    } else {
        entity.AddBehaviour(object.GetBehaviourRef(component));
    }
    // GetTouched and Reparent find the structure by this id when all they have is the scene
    // object.
    entity.AddInstanceId(object.InstanceId());
    return entity;
}

StructureEntity& StructureContextExtension::Create(StructureContext& context, IStructureBehaviour& behaviour,
                                                   StructureEntity& parent) {
    // IStructureBehaviour gives no way to the scene object, hence the cast. It throws
    // std::bad_cast when the implementing class is not a scene behaviour.
    auto& component = dynamic_cast<Platform::Engine::ABehaviour&>(behaviour);
    // The parent's name already holds the path above it: an object "Gate" under "Outdoor.Yard"
    // becomes "Outdoor.Yard.Gate".
    return Create(context, behaviour, parent, parent.name().Value + "." + component.Owner().Name());
}

StructureEntity& StructureContextExtension::Create(StructureContext& context, IStructureBehaviour& behaviour,
                                                   StructureEntity& parent, const std::string& fullName) {
    auto& component = dynamic_cast<Platform::Engine::ABehaviour&>(behaviour);
    StructureEntity& entity = Create(context, component, fullName, parent, behaviour.Structure());
    // Read once, so that position, rotation and matrix describe the same moment. They are copies:
    // the object must stand in its place before this call, and moving it later does not update
    // them here.
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(component.Owner());
    entity.AddPosition(pose.position);
    entity.AddRotation(YawDegrees(pose.rotation));
    entity.AddMatrix(LocalToWorld(pose));
    // Before the links, which may read how the structure sounds.
    if (const auto* sound = component.Owner().GetBehaviour<ISoundBehaviour>())
        entity.ReplaceActionSoundType(sound->Type());
    // Creation copies the parent's level; kept for callers that add a level of their own first.
    if (!entity.hasLevel() && parent.hasLevel()) entity.AddLevel(parent.level().Index);
    // The structure links before its children, so a child can rely on what that Link added, such
    // as the Operate component of a StructureBehaviour.
    behaviour.Link(entity);
    for (const StructureChildRef& slot : behaviour.Children()) {
        AStructureChildBehaviour* child = slot.Get();
        if (child == nullptr) {
            throw Platform::Exception("У объекта " + entity.name().Value +
                                      ", в массиве Children пустая строка, необходимо убрать");
        }
        child->Link(entity, context);
    }
    return entity;
}

void StructureContextExtension::Reparent(StructureContext& context) {
    StructurePooledList::Scope list(StructurePooledList::Spawn());
    // The group is copied into a list before the walk, because removing Reparent below takes the
    // entity out of that very group.
    context.GetGroup(StructureMatcher::Reparent()).GetEntities(list.List());
    for (StructureEntity* entity : list.List()) {
        const std::int32_t instanceId = entity->reparent().Id;
        if (StructureEntity* parent = GetEntityWithInstanceId(context, instanceId)) {
            // Only Parent changes; the name and the level given at creation stay as they were.
            entity->ReplaceParent(parent->id().Value);
        } else {
            D::Error("[StructureContextExtension.Reparent]", entity->name().Value, "names the instance",
                     std::to_string(instanceId), "which is no structure; its parent stays as it was");
        }
        // Removed on both branches, so an id that names nothing is logged once and not again on
        // the next call.
        entity->RemoveReparent();
    }
}

StructureEntity& StructureContextExtension::AddTriggerListener(StructureEntity& entity,
                                                               IOnStructureTriggerListener& listener) {
    return AddListener(entity, &listener, &StructureEntity::hasOnTriggerListeners, &StructureEntity::onTriggerListeners,
                       &StructureEntity::AddOnTriggerListeners, &StructureEntity::ReplaceOnTriggerListeners);
}

StructureEntity& StructureContextExtension::RemoveTriggerListener(StructureEntity& entity,
                                                                  IOnStructureTriggerListener& listener) {
    return RemoveListener(entity, &listener, &StructureEntity::hasOnTriggerListeners,
                          &StructureEntity::onTriggerListeners, &StructureEntity::ReplaceOnTriggerListeners);
}

StructureEntity& StructureContextExtension::AddSignalListener(StructureEntity& entity,
                                                              IOnSignalChangedListener& listener) {
    return AddListener(entity, &listener, &StructureEntity::hasOnSignalChangedListeners,
                       &StructureEntity::onSignalChangedListeners, &StructureEntity::AddOnSignalChangedListeners,
                       &StructureEntity::ReplaceOnSignalChangedListeners);
}

StructureEntity& StructureContextExtension::RemoveSignalListener(StructureEntity& entity,
                                                                 IOnSignalChangedListener& listener) {
    return RemoveListener(entity, &listener, &StructureEntity::hasOnSignalChangedListeners,
                          &StructureEntity::onSignalChangedListeners,
                          &StructureEntity::ReplaceOnSignalChangedListeners);
}

StructureEntity& StructureContextExtension::AddOperateListener(StructureEntity& entity,
                                                               IOnOperateChangedListener& listener) {
    return AddListener(entity, &listener, &StructureEntity::hasOnOperateChangedListeners,
                       &StructureEntity::onOperateChangedListeners, &StructureEntity::AddOnOperateChangedListeners,
                       &StructureEntity::ReplaceOnOperateChangedListeners);
}

StructureEntity& StructureContextExtension::RemoveOperateListener(StructureEntity& entity,
                                                                  IOnOperateChangedListener& listener) {
    return RemoveListener(entity, &listener, &StructureEntity::hasOnOperateChangedListeners,
                          &StructureEntity::onOperateChangedListeners,
                          &StructureEntity::ReplaceOnOperateChangedListeners);
}

namespace {

// Treats the enum as a set of bits and leaves those outside value alone. With old bits 5 and a
// value of 4, turning on gives 5 | 4 = 5 and turning off gives 5 & ~4 = 1.
EStructureOperate WithBits(EStructureOperate old, bool isTurnOn, EStructureOperate value) {
    const auto bits = static_cast<std::int32_t>(old);
    const auto mask = static_cast<std::int32_t>(value);
    return static_cast<EStructureOperate>(isTurnOn ? (bits | mask) : (bits & ~mask));
}

} // namespace

void StructureContextExtension::SetOperate(StructureEntity& entity, bool isTurnOn, EStructureOperate value) {
    if (!entity.hasOperate()) entity.AddOperate(EStructureOperate::None);
    entity.ReplaceOperate(WithBits(entity.operate().Type, isTurnOn, value));
}

void StructureContextExtension::SetVisualHide(StructureEntity& entity, bool isTurnOn, EStructureOperate value) {
    if (!entity.hasVisualHide()) entity.AddVisualHide(EStructureOperate::None, false);
    // NeedAllToHide is passed back as it was read, since the replacement sets both fields and
    // would otherwise lose it.
    entity.ReplaceVisualHide(WithBits(entity.visualHide().HideStates, isTurnOn, value),
                             entity.visualHide().NeedAllToHide);
}

// Each line replaces Operate separately, so a watcher that reacts at once may see new bits beside
// old ones until the last line has run. Used has no plain flag behind it and keeps what SetOperate
// last gave it.
void StructureContextExtension::ActualizeOperate(StructureEntity& entity) {
    // A structure still to be built counts as Broken even when its broken flag is off; only built
    // and not broken clears the bit.
    SetOperate(entity, !entity.isBuilt() || entity.isBroken(), EStructureOperate::Broken);
    SetOperate(entity, entity.isLocked(), EStructureOperate::Locked);
    SetOperate(entity, entity.isBlocked(), EStructureOperate::Blocked);
    SetOperate(entity, entity.isHidden(), EStructureOperate::Hidden);
    SetOperate(entity, entity.isIncidentBlocked(), EStructureOperate::Incident);
}

} // namespace Ecs::Structures
