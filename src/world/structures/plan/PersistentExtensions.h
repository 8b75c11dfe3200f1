#pragma once

#include "ecs/Structure/StructureFwd.h"

namespace Saves {
class LocationSave;
class StructureSave;
} // namespace Saves

namespace Ecs::Structures {

class IPersistentStructure;

// Saving and loading a persistent structure together with its persistent child behaviours.
namespace PersistentExtensions {

// The behaviour's own save, then its children's.
void Save(IPersistentStructure& behaviour, StructureEntity& entity, Saves::LocationSave& save);
// Every child behaviour on the scene object of the entity's behaviour that is persistent too, in
// component order; children on other objects belong to their own structures.
void SaveAdditional(StructureEntity& entity, Saves::LocationSave& save);
void Load(IPersistentStructure& behaviour, StructureEntity& entity, const Saves::LocationSave& save);
void LoadAdditional(StructureEntity& entity, const Saves::LocationSave& save);

// The plain structure's record: a StructureSave under the entity's name, and its restore.
void SaveStructure(StructureEntity& entity, Saves::LocationSave& save);
// The restored record, or null when the save holds none for the entity.
const Saves::StructureSave* LoadStructure(StructureEntity& entity, const Saves::LocationSave& save);

} // namespace PersistentExtensions

} // namespace Ecs::Structures
