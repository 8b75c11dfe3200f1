/*
 * Builds the incident entities from the incidents table at container start and lets the stored
 * state overwrite the table's values. Create sets the starting components of one row, and
 * Initialize passes each new entity straight on to the loader, so the loader finds the state,
 * location, result and timestamp components already in place. The attack code later reads
 * duration, follow-ups, default preset and settings from these entities.
 */
#include "progression/incidents/LoadIncidentSystem.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "progression/incidents/IncidentSaveProcessors.h"
#include "progression/incidents/IncidentsDatabase.h"

namespace Ecs::Incidents {

namespace {

// Below this a multiplier is taken for not given.
constexpr float LeastMultiplier = 0.01f;

} // namespace

LoadIncidentSystem::LoadIncidentSystem(const LoadIncidentSystemNeeds& needs,
                                       ::Shared::IncidentContextProvider& incidents)
    : Keeps(needs), _incidents(incidents.Context()) {}

// Adds to a newly made entity without looking for an existing one with the same id, so a second
// run over the same rows would make a second set. The context owns the entity; the reference is
// only borrowed.
IncidentEntity& LoadIncidentSystem::Create(IncidentContext& context, const IncidentsDatabase& database,
                                           const Incident& row) {
    IncidentEntity& entity = *context.CreateEntity();
    entity.AddName(row.Id.Value());
    entity.AddIncidentId(row.Id);
    entity.AddIncidentType(row.IncidentType);
    entity.AddIconId(row.IconId);
    // A float holds every whole number only up to 16777216; longer times may be rounded.
    entity.AddDuration(static_cast<float>(row.Time));
    entity.AddLocation(Plan::LocationId::None());
    entity.AddLocations(row.Locations);
    entity.AddPhase(0);
    entity.AddIncidentState(EIncidentState::None, EIncidentState::None);
    entity.AddIncidentResult(EIncidentResult::None);
    entity.AddIncidentResultType(EIncidentResultType::None);
    entity.AddPreset(row.IncidentPreset);
    entity.AddDefaultPreset(row.DefaultPreset);
    entity.AddQuests(row.Quests);
    entity.AddTimestamp(0);
    // The whole condition is kept, id and cooldown, as the attack's listeners need both when it
    // ends.
    entity.AddOnSuccessIncident(row.GetNextIncident(ENextIncidentType::Success));
    entity.AddOnFailedIncident(row.GetNextIncident(ENextIncidentType::Failed));
    entity.AddConditions(row.Conditions);
    entity.isDroppable(row.IsDropped);
    entity.isActive(row.IsStartIncident);
    // Both multipliers must lie above the limit: 0.5 and 2 add the component, 0 and 2 do not, so
    // readers must ask whether it is there.
    if (row.MinLevelMultiplier > LeastMultiplier && row.MaxLevelMultiplier > LeastMultiplier)
        entity.AddEnemyLevelMultiplier(row.MinLevelMultiplier, row.MaxLevelMultiplier);
    // Only the speaker decides; empty start or end nodes are passed on with it.
    if (!row.DialogueNpc.empty()) entity.AddIncidentDialogue(row.DialogueNpc, row.StartNode, row.EndNode);
    if (!row.Npc.Value().empty()) entity.AddNpc(row.Npc);
    // Incidents without a settings row get no component at all, which RowOf in MutantAttack.cpp
    // checks before reading it.
    if (EventEntryRef settings = database.FindIncidentSettings(row.Id)) entity.AddIncidentSettings(settings);
    return entity;
}

void LoadIncidentSystem::Initialize() {
    for (const Incident& row : _database.Incidents) _loader.Load(Create(_incidents, _database, row));
}

} // namespace Ecs::Incidents
