// The incidents' map systems, markers, points and save processors, as the installers bind them.

#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/di/catalog/Registration.h"
#include "progression/incidents/IncidentMapSystems.h"
#include "progression/incidents/IncidentMarkers.h"
#include "progression/incidents/IncidentPoints.h"
#include "progression/incidents/IncidentSaveProcessors.h"

namespace Registries {

// Makes one Add call per class and hands over the type together with its unqualified name as text.
// Nothing is returned and no state is kept here: the registry passed in holds the whole result. A
// class added to one of the included headers does not appear by itself; it needs its own line
// here, with type and text spelled alike.
void RegisterIncidents4(Composition::Registry& registry) {
    // LoadIncidentSystem holds this processor by reference and calls its Load once for each
    // incident entity it makes, after the table's values are set.
    registry.Add<Ecs::Incidents::IncidentLoadProcessor>("IncidentLoadProcessor");
    registry.Add<Ecs::Incidents::IncidentSaveProcessor>("IncidentSaveProcessor");
    // The convoy and the mutant attack each have a save and a load processor of their own, next to
    // the incident's pair, just as IncidentSave holds a separate ConvoyData and MutantAttackData.
    registry.Add<Ecs::Incidents::ConvoySaveProcessor>("ConvoySaveProcessor");
    registry.Add<Ecs::Incidents::ConvoyLoadProcessor>("ConvoyLoadProcessor");
    registry.Add<Ecs::Incidents::MutantAttackSaveProcessor>("MutantAttackSaveProcessor");
    registry.Add<Ecs::Incidents::MutantAttackLoadProcessor>("MutantAttackLoadProcessor");
    registry.Add<Ecs::Incidents::CreateDefaultPointController>("CreateDefaultPointController");
    registry.Add<Ecs::Incidents::CreateIncidentPointListener>("CreateIncidentPointListener");
    registry.Add<Ecs::Incidents::CreateMutantAttackPointListener>("CreateMutantAttackPointListener");
    registry.Add<Ecs::Incidents::DropMutantAttackPointListener>("DropMutantAttackPointListener");
    registry.Add<Ecs::Incidents::CreateQuestIncidentListener>("CreateQuestIncidentListener");
    registry.Add<Ecs::Incidents::IncidentFailListener>("IncidentFailListener");
    registry.Add<Ecs::Incidents::IncidentCompleteQuestRefreshListener>("IncidentCompleteQuestRefreshListener");
    // A command among listeners and systems; it is added by the same call, since the registration
    // makes no difference between the kinds.
    registry.Add<Ecs::Incidents::QuestMutantAttackCompleteCommand>("QuestMutantAttackCompleteCommand");
    registry.Add<Ecs::Incidents::CreateIncidentQuestSystem>("CreateIncidentQuestSystem");
    registry.Add<Ecs::Incidents::HideIncidentQuestSystem>("HideIncidentQuestSystem");
    registry.Add<Ecs::Incidents::IncidentBlockedAddedSystem>("IncidentBlockedAddedSystem");
    registry.Add<Ecs::Incidents::DestroyIncidentMapHomePointsSystem>("DestroyIncidentMapHomePointsSystem");
    registry.Add<Ecs::Incidents::IncidentOnLocationChangedListener>("IncidentOnLocationChangedListener");
    registry.Add<Ecs::Incidents::CreateIncidentPointsSystem>("CreateIncidentPointsSystem");
    registry.Add<Ecs::Incidents::IncidentPointClickSystem>("IncidentPointClickSystem");
    // The spelling is the same in the type and in the text; a change to one of them alone would
    // part the two.
    registry.Add<Ecs::Incidents::HideDiderActionIconsMutantAttackSystem>("HideDiderActionIconsMutantAttackSystem");
    registry.Add<Ecs::Incidents::IncidentRefreshLocationListener>("IncidentRefreshLocationListener");
    registry.Add<Ecs::Incidents::RefreshIncidentLocationSystem>("RefreshIncidentLocationSystem");
    registry.Add<Ecs::Incidents::RestorePointsSystem>("RestorePointsSystem");
    registry.Add<Ecs::Incidents::MapPathCreatedSetIncidentSystem>("MapPathCreatedSetIncidentSystem");
    registry.Add<Ecs::Incidents::IncidentQuestTrackOnLoad>("IncidentQuestTrackOnLoad");
}

} // namespace Registries
