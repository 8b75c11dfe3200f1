/*
 * Sends one analytics event for each graded loot chest of a location on its first run. Build
 * handles the chests that already exist and raises _firstRun; from then on Filter lets later
 * gradings through to React, and both paths end in Report. Until Build has run, Filter rejects
 * every entity.
 */
#include "world/structures/containers/SpawnLootboxAnalytics.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/storekeeper/EGrade.h"
#include "services/analytics/IAnalytics.h"
#include "world/structures/keys/EStructureType.h"

#include <string>

namespace Ecs::Analytics {

SpawnLootboxAnalytics::SpawnLootboxAnalytics(const SpawnLootboxAnalyticsNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Grade())), Keeps(needs) {}

void SpawnLootboxAnalytics::Build() {
    _firstRun = true;
    // The chests graded while the location was made are reported here, once; the collector's
    // copies of them would report them again at the next frame.
    Clear();
    for (StructureEntity* entity : _structures.GetEntities()) {
        if (IsGradedChest(*entity)) Report(*entity);
    }
}

bool SpawnLootboxAnalytics::Filter(StructureEntity* entity) { return _firstRun && IsGradedChest(*entity); }

void SpawnLootboxAnalytics::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* chest : entities) Report(*chest);
}

bool SpawnLootboxAnalytics::IsGradedChest(const StructureEntity& entity) {
    // The has-checks come first, so a component is read only when the entity carries it; a grade
    // of None counts as not graded.
    return entity.hasStructure() && entity.structure().Type == ::Ecs::Structures::EStructureType::LootboxChest &&
           entity.hasGrade() && entity.grade().Value != ::Zelk::Storekeeper::EGrade::None;
}

void SpawnLootboxAnalytics::Report(const StructureEntity& chest) {
    // With a SceneName of "Farm" the event is named "SceneFarm"; with no such value it is plain
    // "Scene".
    const std::string scene = _analytics.HasValue("SceneName") ? _analytics.GetValue("SceneName") : std::string();
    _analytics.Create("Scene" + scene)
        .SubEvent("Chests")
        .SetParameter("Spawn", ::Zelk::Storekeeper::ToString(chest.grade().Value))
        .Flush();
}

} // namespace Ecs::Analytics
