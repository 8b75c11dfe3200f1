/*
 * Sets up the City world's characters and clock, and lets tests find or make structures by name
 * and take one character away.
 */
#include "CityWorld.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"

namespace Tests::TutorialCity {

namespace {

GameEntity& Character(CityWorld& world, const Ecs::Npc::NpcId& id, const Vector3& position) {
    GameEntity& creature = world.Creature(id, position);
    creature.AddName(id.Value());
    return creature;
}

} // namespace

CityWorld::CityWorld() {
    player->AddName(PlayerName);
    ellie = &Character(*this, EllieId, EllieAt);
    eva = &Character(*this, EvaId, EvaAt);
    crazyTutorial = &Character(*this, CrazyTutorialId, CrazyTutorialAt);
    time.SetRealtimeSinceStartup(100.0);
}

// The position counts only when the structure is made; an existing one is returned where it
// stands.
StructureEntity& CityWorld::Named(const std::string& name, const Vector3& position) {
    for (StructureEntity* structure : structures.GetEntities())
        if (structure->hasName() && structure->name().Value == name) return *structure;
    return Structure(name, position);
}

// Clearing the pointer makes a second call do nothing instead of destroying the entity twice.
void CityWorld::RemoveCrazyTutorial() {
    if (crazyTutorial == nullptr) return;
    crazyTutorial->Destroy();
    crazyTutorial = nullptr;
}

} // namespace Tests::TutorialCity
