/*
 * Switches scene objects by what happens to their structure. One behaviour listens to its entity's
 * operate bits and signal, reacts only to the one its type selects, and passes the resulting on or
 * off to its entries. The other hides a roof on enter and shows it again on exit, keeping no count
 * of creatures.
 */
#include "world/structures/view/VisibilityBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

void VisibleObjectsByStateStructureBehaviour::Link(StructureEntity& entity, StructureContext&) {
    _entity = &entity;
    StructureContextExtension::AddOperateListener(entity, *this);
    StructureContextExtension::AddSignalListener(entity, *this);
    // An entity without the selected value leaves the objects as they are until a change arrives.
    if (_type == ELockSpawnNpcType::Signal && entity.hasSignal()) {
        Apply(entity.signal().IsActive());
    } else if (_type == ELockSpawnNpcType::Operate && entity.hasOperate()) {
        Apply(IsOnByOperate(entity));
    }
}

void VisibleObjectsByStateStructureBehaviour::Unlink() {
    if (_entity != nullptr && _entity->isEnabled()) {
        StructureContextExtension::RemoveOperateListener(*_entity, *this);
        StructureContextExtension::RemoveSignalListener(*_entity, *this);
    }
    _entity = nullptr;
}

void VisibleObjectsByStateStructureBehaviour::OnOperateChanged(StructureEntity& entity) {
    if (_type == ELockSpawnNpcType::Operate) Apply(IsOnByOperate(entity));
}

void VisibleObjectsByStateStructureBehaviour::OnSignalChanged(StructureEntity& entity) {
    if (_type == ELockSpawnNpcType::Signal) Apply(entity.hasSignal() && entity.signal().IsActive());
}

bool VisibleObjectsByStateStructureBehaviour::IsOnByOperate(const StructureEntity& entity) const {
    // The whole value, not a bit test: with None any bit at all counts as on.
    return entity.hasOperate() && entity.operate().Type != _operate;
}

void VisibleObjectsByStateStructureBehaviour::Apply(bool state) {
    for (const Entry& entry : _entries) {
        // Equality serves both kinds of entry: with state false, an entry whose IsActive is false
        // is shown and one whose IsActive is true is hidden.
        if (Platform::Engine::SceneObject* object = entry.Object.Get()) object->SetActive(entry.IsActive == state);
    }
}

void RoofBehaviour::OnEnter(GameEntity&) {
    if (Platform::Engine::SceneObject* roof = _roof.Get()) roof->SetActive(false);
}

void RoofBehaviour::OnExit(GameEntity&) {
    if (Platform::Engine::SceneObject* roof = _roof.Get()) roof->SetActive(true);
}

void RoofBehaviour::Unlink() { UnlinkChildren(_children); }

} // namespace Ecs::Structures
