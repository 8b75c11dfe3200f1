/*
 * Fills the world the Base steps are tested in. The constructor creates both characters through
 * one helper and keeps pointers to them, and the removal methods destroy the entity and clear its
 * pointer. Structures are looked up by name before a new one is made.
 */
#include "BaseWorld.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"

namespace Tests::TutorialBase {

namespace {

GameEntity& Character(BaseWorld& world, const Ecs::Npc::NpcId& id, const Vector3& position) {
    GameEntity& creature = world.Creature(id, position);
    creature.AddName(id.Value());
    return creature;
}

// Takes the pointer by reference so that it is cleared for the caller too, and a second removal
// does nothing.
void Remove(GameEntity*& creature) {
    if (creature == nullptr) return;
    creature->Destroy();
    creature = nullptr;
}

} // namespace

BaseWorld::BaseWorld() {
    player->AddName(PlayerName);
    dider = &Character(*this, DiderId, DiderAt);
    crazyTutorial = &Character(*this, CrazyTutorialId, CrazyTutorialAt);
    time.SetRealtimeSinceStartup(100.0);
}

StructureEntity& BaseWorld::Named(const std::string& name, const Vector3& position) {
    for (StructureEntity* structure : structures.GetEntities())
        if (structure->hasName() && structure->name().Value == name) return *structure;
    return Structure(name, position);
}

void BaseWorld::RemoveDider() { Remove(dider); }

void BaseWorld::RemoveCrazyTutorial() { Remove(crazyTutorial); }

} // namespace Tests::TutorialBase
