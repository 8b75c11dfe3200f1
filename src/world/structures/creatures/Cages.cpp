/*
 * Ties a cage's scene object to its structure entity. Link fills the entity from the authored
 * fields and leaves the cage hidden; from then on the entity's visibility drives the object
 * through OnVisibleChanged. Saving and loading need both a linked entity and a name, and do
 * nothing without them.
 */
#include "world/structures/creatures/Cages.h"

#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "world/structures/plan/PersistentExtensions.h"

namespace Ecs::Structures {

void CageBehaviour::Unlink() {
    // The listener is removed only if it is this cage, so one that has since taken its place stays
    // registered.
    if (_structure != nullptr && _structure->isEnabled() && _structure->hasOnVisibleChangedListener() &&
        _structure->onVisibleChangedListener().Reference == this) {
        _structure->RemoveOnVisibleChangedListener();
    }
    _structure = nullptr;
    UnlinkChildren(_children);
}

void CageBehaviour::Link(StructureEntity& entity) {
    _structure = &entity;
    AEcsBehaviour::Link(entity);
    entity.ReplaceRadius(_radius);
    entity.ReplaceSignal(0.0);
    entity.ReplaceOffset(Platform::Vector3{});
    entity.ReplaceRadarIconNoAction(_radarIcon);
    entity.ReplaceCapturedNpcTransform(_caughtNpcPosition);
    entity.ReplaceCollider(_collider);
    // Hidden until the convoy's task or the saved state shows it.
    Owner().SetActive(false);
    entity.isVisible(false);
    // Registered after the first isVisible(false), which is why Link switches the object off
    // itself.
    entity.ReplaceOnVisibleChangedListener(this);
    entity.isPersistent(true);
}

void CageBehaviour::Save(Saves::LocationSave& save) {
    if (_structure == nullptr || !_structure->hasName()) return;
    PersistentExtensions::SaveStructure(*_structure, save);
    save.Cages.Set(_structure->name().Value, Saves::CageSave(*_structure));
}

void CageBehaviour::Load(const Saves::LocationSave& save) {
    if (_structure == nullptr || !_structure->hasName()) return;
    PersistentExtensions::LoadStructure(*_structure, save);
    if (const Saves::CageSave* record = save.GetCage(_structure->name().Value)) record->Restore(*_structure);
    // Called directly, so object and flag agree even when neither record changed the visibility.
    OnVisibleChanged(*_structure);
}

void CageBehaviour::OnVisibleChanged(StructureEntity& entity) { Owner().SetActive(entity.isVisible()); }

} // namespace Ecs::Structures
