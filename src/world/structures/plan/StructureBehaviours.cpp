/*
 * Ties scene structures to their entities and lets them go again. Link sets up only the
 * structure's own components, since StructureContextExtension::Create links the children
 * afterwards, whereas Unlink walks the children itself. Save and Load do nothing unless an entity
 * is held.
 */
#include "world/structures/plan/StructureBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

void UnlinkChildren(const std::vector<StructureChildRef>& children) {
    for (const StructureChildRef& child : children) {
        // A missing child is passed over here, while Create throws on one.
        if (AStructureChildBehaviour* behaviour = child.Get()) behaviour->Unlink();
    }
}

void StructureBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.isPersistent(_isPersistent);
    // Even with the bit turned off this adds Operate when it is absent, so the component is there
    // before any child links.
    StructureContextExtension::SetOperate(entity, false, EStructureOperate::Used);
}

void StructureBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void StructureBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void StructureBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void PlaceholderBehaviour::Link(StructureEntity& entity) { entity.AddPlaceholder(_placeholderId); }

void PlaceholderBehaviour::Unlink() { UnlinkChildren(_children); }

} // namespace Ecs::Structures
