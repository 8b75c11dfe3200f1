// The incidents' bindable classes, as the installers bind them: their life cycle, states and
// strategies. The convoy, the mutant attack and the nest, and the incidents' map, markers, points
// and saves, register in IncidentsRegistry2.cpp to IncidentsRegistry4.cpp, so no one unit compiles all.

#include "ai/npc/entities/NpcContextProvider.h"
#include "core/strategies/GenericStrategies.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/di/catalog/Registration.h"
#include "progression/incidents/DeadWindow.h"
#include "progression/incidents/IncidentHumanStates.h"
#include "progression/incidents/IncidentLifecycle.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/LoadIncidentSystem.h"

namespace Registries {

// Each call pairs a type with its name as text. The text is the class name without its namespaces,
// and the compiler does not compare the two, so renaming a class means changing its string by
// hand.
void RegisterIncidents(Composition::Registry& registry) {
    // No file is named here: the rows are filled by the class's own Load or Read.
    registry.Add<Ecs::Incidents::IncidentsDatabase>("IncidentsDatabase");
    // Registered under its home namespace; the name Ecs::Incidents::DeadWindow is a
    // using-declaration for this same type, so it needs no second entry.
    registry.Add<Ui::Death::DeadWindow>("DeadWindow");
    registry.Add<Ecs::Incidents::LoadIncidentSystem>("LoadIncidentSystem");
    // Some of these classes sit in Ecs and others in Ecs::Incidents. The text drops that
    // difference, so equal class names in the two would give equal strings.
    registry.Add<Ecs::IncidentStateStrategy>("IncidentStateStrategy");
    registry.Add<Ecs::IncidentDrawerStrategy>("IncidentDrawerStrategy");
    registry.Add<Ecs::ResetIncidentStrategy>("ResetIncidentStrategy");
    registry.Add<Ecs::Incidents::StartIncidentProcessor>("StartIncidentProcessor");
    registry.Add<Ecs::Incidents::ActivateIncidentsSystem>("ActivateIncidentsSystem");
    registry.Add<Ecs::Incidents::StartIncidentSystem>("StartIncidentSystem");
    registry.Add<Ecs::Incidents::FailIncidentSystem>("FailIncidentSystem");
    registry.Add<Ecs::Incidents::NextIncidentDefaultListener>("NextIncidentDefaultListener");
    registry.Add<Ecs::Incidents::ActivateNextIncidentSystem>("ActivateNextIncidentSystem");
    registry.Add<Ecs::Incidents::ResetIncidentIfLeaveSystem>("ResetIncidentIfLeaveSystem");
    // This reset processor, the convoy's failed-reset command and its in-progress command are
    // registered here, apart from the convoy classes in RegisterIncidents2.
    registry.Add<Ecs::Incidents::ConvoyResetProcessor>("ConvoyResetProcessor");
    registry.Add<Ecs::Incidents::ResetConvoyFailedIncidentCommand>("ResetConvoyFailedIncidentCommand");
    registry.Add<Ecs::Incidents::ResetDefaultIncidentCommand>("ResetDefaultIncidentCommand");
    registry.Add<Ecs::Incidents::RemoveIncidentSystem>("RemoveIncidentSystem");
    registry.Add<Ecs::Incidents::OnChangeIncidentStateSystem>("OnChangeIncidentStateSystem");
    registry.Add<Ecs::CreateIncidentProvider>("CreateIncidentProvider");
    registry.Add<Ecs::IncidentInProgressHumanStateStrategy>("IncidentInProgressHumanStateStrategy");
    registry.Add<Ecs::Incidents::IncidentInProgressHumanState>("IncidentInProgressHumanState");
    // One in-progress command for each of the three kinds that have a settings table. The doubled
    // "State" in the nest's and the convoy's is part of the class name, so the string repeats it.
    registry.Add<Ecs::Incidents::MutantAttackInProgressStateCommand>("MutantAttackInProgressStateCommand");
    registry.Add<Ecs::Incidents::NestInProgressHumanStateStateCommand>("NestInProgressHumanStateStateCommand");
    registry.Add<Ecs::Incidents::ConvoyInProgressHumanStateStateCommand>("ConvoyInProgressHumanStateStateCommand");
}

} // namespace Registries
