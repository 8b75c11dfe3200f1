/*
 * Drives fights by looking creatures and structures up afresh by group, spawn point or name, and
 * then reading or replacing their components. The kill steps test for death on each Execute, and
 * the spawn group step also moves the scene arrow. The spawner step sets everything up in Enter
 * and then compares the spawner's own counters. The vision and team steps make their change in one
 * pass, so creatures that join the set later are not affected.
 */
#include "progression/tutorial/families/FightTutorialSteps.h"

#include "ai/npc/NpcDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <limits>
#include <memory>

namespace Ecs::Tutorial::City {

namespace {

using Extensions = ::Ecs::Duderos::DuderoContextExtensions;

// Whether every creature of the set is dead; true for an empty set.
bool AllDead(const Platform::Ecs::EntitySet<GameEntity>& creatures) {
    for (GameEntity* creature : creatures)
        if (!creature->isDead()) return false;
    return true;
}

} // namespace

GameEntity* AKillAllBySpawnGroupTutorialStep::FindNearest(const GameEntity* player,
                                                          const Platform::Ecs::EntitySet<GameEntity>& creatures) {
    if (player == nullptr || !player->hasPosition()) return nullptr;
    GameEntity* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (GameEntity* creature : creatures) {
        // Creatures without a position are skipped too, so the result can be null while the group
        // still has living members.
        if (creature->isDead() || !creature->hasPosition()) continue;
        // Squared distances keep the order without a root: 3 and 4 units compare as 9 and 16.
        const float distance = (creature->position().Vector - player->position().Vector).SqrMagnitude();
        if (nearest == nullptr || distance < best) {
            nearest = creature;
            best = distance;
        }
    }
    return nearest;
}

EPathProcessResult AKillAllBySpawnGroupTutorialStep::Execute() {
    // The walk restarts at the first group on every call. With the first group dead and the second
    // alive, the arrow goes to the second and later groups are not looked at yet.
    for (const std::string& group : Group()) {
        const auto& creatures = GetEntitiesWithSpawnGroup(_game, group);
        // Must come before AllDead, which is true for an empty set and would move on to the next
        // group instead of ending the step.
        if (creatures.Empty()) return EPathProcessResult::Success;
        if (AllDead(creatures)) continue;
        GameEntity* nearest = FindNearest(_game.playerEntity(), creatures);
        // The arrow is started again only when the nearest creature's id changes, not on every
        // call. If no creature qualifies, the arrow stays as it was.
        if (nearest != nullptr && nearest->hasId() && nearest->hasNpc() && nearest->id().Value != _target) {
            _target = nearest->id().Value;
            Extensions::StartArrow(_dudero, *nearest);
        }
        return EPathProcessResult::InProgress;
    }
    return EPathProcessResult::Success;
}

void AKillAllBySpawnGroupTutorialStep::Exit() {
    // Without forgetting the id, a repeated run that finds the same creature nearest would not
    // start its arrow again.
    _target = InstanceId::None();
    Extensions::ResetArrow(_dudero);
}

EPathProcessResult AKillAllBySpawnPointTutorialStep::Execute() {
    return AllDead(GetEntitiesWithSpawnPoint(_game, Target())) ? EPathProcessResult::Success
                                                               : EPathProcessResult::InProgress;
}

void ACitySpawnZombiesTutorialStep::Enter() {
    StructureEntity* spawner = GetEntityWithName(_structures, Target());
    if (spawner == nullptr) {
        D::Error("[ACitySpawnZombiesTutorialStep]", "no spawner", Target());
        return;
    }
    // The signal is raised before the barricades are looked up, so missing ones do not keep the
    // spawner from starting.
    spawner->ReplaceSignal(1.0);
    // A new list for each Enter, so a list handed over by an earlier run is not changed.
    auto targets = std::make_shared<std::vector<InstanceId>>();
    for (const std::string& name : _barricadeNames) {
        StructureEntity* barricade = GetEntityWithName(_structures, name);
        if (barricade == nullptr || !barricade->hasId()) {
            D::Error("[ACitySpawnZombiesTutorialStep]", "no barricade", name);
            continue;
        }
        targets->push_back(barricade->id().Value);
    }
    // Set even when barricades are missing: with two of the six absent the list holds four ids,
    // and with all absent it is empty.
    spawner->ReplaceAngryTargets(targets);
}

EPathProcessResult ACitySpawnZombiesTutorialStep::Execute() {
    StructureEntity* spawner = GetEntityWithName(_structures, Target());
    // Counters that are not there yet mean waiting. Once both exist, index 2 of count 3 is
    // InProgress and index 3 succeeds.
    if (spawner == nullptr || !spawner->hasSpawnLoopIndex() || !spawner->hasSpawnLoopCount())
        return EPathProcessResult::InProgress;
    return spawner->spawnLoopIndex().Value >= spawner->spawnLoopCount().Value ? EPathProcessResult::Success
                                                                              : EPathProcessResult::InProgress;
}

EPathProcessResult ACityMakeAggressiveZombiesTutorialStep::Execute() {
    for (GameEntity* creature : GetEntitiesWithSpawnPoint(_game, Target())) {
        if (!creature->hasVision()) continue;
        const auto& vision = creature->vision();
        // Replaced even when already that far, so the watchers of Vision see it.
        creature->ReplaceVision(vision.Angle, VisionDistance, vision.ReactionTime, vision.CooldownTime);
    }
    return EPathProcessResult::Success;
}

void ANpcGroupChangeTeamTutorialStep::Enter() {
    const ::Ecs::Npc::FriendshipData* friendship = nullptr;
    for (GameEntity* creature : GetEntitiesWithSpawnGroup(_game, GroupName())) {
        // Fetched once, at the first creature, so an empty group never needs a friendship row. A
        // missing row throws before any creature has been changed.
        if (friendship == nullptr) friendship = &_npcs.GetFriendship(NewTeam());
        creature->ReplaceTeam(friendship->Id);
        // Each creature gets its own copy of the hostile teams, leaving the database row intact.
        creature->ReplaceHostileTeams(std::vector<::Ecs::Umpire::ETeam>(friendship->Hostile));
    }
}

} // namespace Ecs::Tutorial::City
