/*
 * Prepares the convoy location for the chosen task in one pass. It resolves the incident's
 * settings, the quest and the spawn row first, then marks creatures, resets and shows cages,
 * queues the spawns and finally records the enemy count. Shown cages also have their objects
 * activated and the navigation graph updated around them.
 */
#include "progression/incidents/ConvoyLocationInitializer.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/Collider.h"
#include "progression/incidents/Convoy.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/Quest.h"
#include "services/logging/D.h"

namespace Ecs::Incidents {

void ConvoyLocationInitializer::InitializeLocation() {
    IncidentEntity* incident = _provider.GetCurrentIncident();
    if (incident == nullptr) throw Platform::Exception("There is no current incident to set the convoy up for");
    const auto convoy = incident->hasIncidentSettings() ? incident->incidentSettings().ConvoyIncident() : nullptr;
    if (convoy == nullptr)
        throw Platform::Exception("The incident " + incident->ToString() + " has no convoy settings");
    const Quests::Quest* quest = _provider.GetSelectedQuest(*incident);
    if (quest == nullptr) throw Platform::Exception("The convoy " + incident->ToString() + " has no chosen task");
    const SpawnData* spawn = ConvoyHelper::FindSpawnData(*convoy, quest->Id);
    if (spawn == nullptr)
        throw Platform::Exception("The convoy task [" + quest->Id.ToString() + "] has no SpawnData",
                                  "Add a SpawnData row for every task of the convoy");
    if (quest->Conditions.empty())
        throw Platform::Exception("The convoy task [" + quest->Id.ToString() + "] has no conditions",
                                  "Its first condition names the wanted creature");
    const Npc::NpcId kind = ConvoyHelper::WantedKind(*quest);

    // Reaches only creatures already present; those spawned further down get their flag from
    // ConvoyBuilder when they are built.
    ConvoyHelper::MarkQuestTargets(_game, kind);
    // Clearing comes first because SetCagesActive would otherwise work on cages still shut or
    // occupied from an earlier task.
    _provider.ClearCages();
    _provider.SetCagesActive(spawn->CagesCount, kind);
    // Only the cages just shown pass: with a CagesCount of 2 and five cages, the first two are
    // activated and the other three skipped.
    for (StructureEntity* cage : _provider.Cages())
        if (cage->isVisible()) ShowCage(*cage);
    ConvoyHelper::SpawnNpcs(spawn->MutantsCount, kind, spawn->Group, _game, _npcs);
    // The number comes from the spawn row, not from counting creatures. It is written last because
    // ConvoyAliveEnemies is what marks a task as running.
    incident->ReplaceConvoyAliveEnemies(spawn->MutantsCount);
}

void ConvoyLocationInitializer::ShowCage(StructureEntity& cage) {
    if (cage.hasBehaviour()) {
        // The object is switched on before its collider's bounds are read below, so the graph
        // update sees the cage in place.
        if (Platform::Engine::ABehaviour* behaviour = cage.behaviour().Component.Get())
            behaviour->Owner().SetActive(true);
    }
    if (!cage.hasCollider()) return;
    const Platform::Physics::ACollider* collider = cage.collider().Component.Get();
    if (collider == nullptr) {
        D::Error(LogTag, "The cage " + cage.ToString() + " has lost its collider: creatures may walk through it");
        return;
    }
    // The update rebuilds from the colliders as they stand then, so the cage shown now counts.
    if (Platform::Nav::NavigationService* service = _navigation.Service())
        service->UpdateGraphs(collider->WorldBounds());
}

} // namespace Ecs::Incidents
