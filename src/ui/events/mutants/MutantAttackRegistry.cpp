// The mutant attack at the base: its attack mode, its outcomes and the load handler (the base),
// the chests' losses and the incident systems (every gameplay scene, the clear-location one on the
// world map too).

#include "platform/di/catalog/Registration.h"
#include "ui/events/mutants/ChestItemsCollector.h"
#include "ui/events/mutants/MutantAttackIncidentSystems.h"
#include "ui/events/mutants/MutantAttackOutcomes.h"
#include "ui/events/mutants/MutantAttackPanelStrategy.h"
#include "ui/events/mutants/MutantAttackSpawnGroupsCleaner.h"
#include "ui/events/mutants/MutantAttackToggle.h"

namespace Registries {

void RegisterMutantAttack(Composition::Registry& registry) {
    registry.Add<Ui::MutantAttack::MutantAttackToggle>("MutantAttackToggle");
    registry.Add<Ui::MutantAttack::MutantAttackLocationLoadHandler>("MutantAttackLocationLoadHandler");
    registry.Add<Ui::MutantAttack::MutantAttackPanelStrategy>("MutantAttackPanelStrategy");
    registry.Add<Ui::MutantAttack::MutantAttackDefense>("MutantAttackDefense");
    registry.Add<Ui::MutantAttack::MutantAttackWin>("MutantAttackWin");
    registry.Add<Ui::MutantAttack::MutantAttackLose>("MutantAttackLose");
    registry.Add<Ui::MutantAttack::ClearMutantAttackProcessor>("ClearMutantAttackProcessor");
    registry.Add<Ui::MutantAttack::ChestItemsCollector>("ChestItemsCollector");
    registry.Add<Ui::MutantAttack::MutantAttackClearLocationSystem>("MutantAttackClearLocationSystem");
    registry.Add<Ecs::Incidents::MutantAttackSpawnGroupsCleaner>("MutantAttackSpawnGroupsCleaner");
}

} // namespace Registries
