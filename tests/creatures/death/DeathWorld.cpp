/*
 * Builds the small world that the death tests share: a scene of real systems with recorders at its
 * edges, and helpers that make characters, bodies and hits. Scene runs while DeathWorld is still
 * being constructed, so the clock, the recorders and the shared context must be declared before
 * the scene member, and the references into the scene after it. The constructor body then fills
 * frame from the finished scene. A character and its body are separate entities in two contexts,
 * joined only by an equal id.
 */
#include "DeathWorld.h"

#include "character/entities/UmpireContextExtension.h"

#include <utility>

namespace DeathTests {

void RecordingSaves::Save(bool force) { requests.push_back(force); }

void RecordingDeath::Death(const std::string& killer) { killers.push_back(killer); }

bool RecordingFreeRevive::IsAvailable() { return false; }

void RecordingFreeRevive::Spend() {}

void RecordingFreeRevive::Restart() { ++restarts; }

void RecordingPool::Return(std::int32_t instanceId) { returned.push_back(instanceId); }

DeathWorld::DeathWorld() {
    // Keeps the scene's order; a system that a test adds later runs after all of these.
    for (Platform::Ecs::ISystem* system : scene.Systems()) frame.Add(*system);
}

UmpireEntity& DeathWorld::Character(int id, const Sheet& values) {
    Ecs::Umpire::Character sheet;
    sheet.ExperienceMaximum = values.experienceMaximum;
    sheet.PsycheDamage = values.psycheDamage;
    sheet.PsycheExecutionDamage = values.psycheExecutionDamage;
    sheet.FreeRevive = values.freeRevive;
    sheet.AdrenalineRush = values.rush;
    sheet.AdrenalineRushCooldown = values.rushCooldown;
    UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    entity.AddId(InstanceId(id));
    return entity;
}

UmpireEntity& DeathWorld::PlayerCharacter(const Sheet& values) {
    UmpireEntity& entity = Character(PlayerId, values);
    entity.isPlayer(true);
    return entity;
}

GameEntity& DeathWorld::Body(int id, ETeam team) {
    GameEntity& body = *game.CreateEntity();
    body.AddId(InstanceId(id));
    body.AddTeam(team);
    // The id serves as the x coordinate, so bodies with different ids stand apart: id 3 is at (3,
    // 0, 0).
    body.AddPosition(Platform::Vector3{static_cast<float>(id), 0.0f, 0.0f});
    body.isFsm(true);
    body.isAttacks(true);
    return body;
}

void DeathWorld::Hit(UmpireEntity& victim, int attacker, WeaponId weapon, bool execution) {
    // Needs a victim made by Character. The record is appended through the list's pointer and the
    // same list is then set again, so that the entity itself registers a change.
    auto list = victim.appliedDamage().List;
    Ecs::Umpire::DamageApplied record;
    record.Applicator = InstanceId(attacker);
    record.Ability = std::move(weapon);
    record.Damage = 10;
    record.IsExecution = execution;
    list->push_back(record);
    victim.ReplaceAppliedDamage(list);
}

// Returns a copy, so a result kept by a test doesn't follow later frames.
std::vector<float> DeathWorld::Experience(const UmpireEntity& entity) { return *entity.experienceModification().List; }

std::vector<float> DeathWorld::Psyche(const UmpireEntity& entity) { return *entity.psycheModification().List; }

int DeathWorld::CombatEntities() { return static_cast<int>(combat.GetEntities().size()); }

Support::Scene::ManifestScene DeathWorld::Scene(DeathWorld& world) {
    world.sharedContext.InitializeEntityIndices();
    Support::Scene::ManifestScene scene({"creatures/death"});
    scene.AddRow("Timers").AddRow("GameDestroyedSystem").AddRow("DefaultDeathProcessor");
    scene.Provide<Ecs::IClock>(world.clock)
        .Provide<Saves::ISaveBridge>(world.saves)
        .Provide<Ecs::IInstanceByIdPool>(world.pool)
        .Provide(world.shared);
    // The recorders take the place of classes bound by the rows above, so this has to come before
    // Build.
    scene.Replace<Ui::Death::IDeathProcessor>(world.death).Replace<Ui::Revive::IFreeRevive>(world.freeRevive);
    scene.Build();
    return scene;
}

} // namespace DeathTests
