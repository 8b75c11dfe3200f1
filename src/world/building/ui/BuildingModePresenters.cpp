#include "world/building/ui/BuildingModePresenters.h"

#include "ecs/Building/BuildingEntity.h"
#include "services/logging/D.h"

namespace Ecs::Building::Ui {

void BuildingFilterPresenter::CurrentBuildType(EBuildingType type) {
    _current = type;
    OnCurrentBuildTypeChanged.Fire(_current);
}

bool BuildingUpgradeController::Upgrade(BuildingEntity& piece) {
    D::Warning("[BuildingUpgradeController]",
               "Upgrading pieces is not available yet:", piece.hasName() ? piece.name().Value : std::string{},
               "stays as it is");
    return false;
}

} // namespace Ecs::Building::Ui
