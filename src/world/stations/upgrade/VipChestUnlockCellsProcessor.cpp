/*
 * Turns a chest into its VIP form by overwriting the container's size and cell settings, then the
 * structure's stage, name and level. Values are set outright, not added to, so a repeated call
 * with the same settings ends in the same state.
 */
#include "world/stations/upgrade/VipChestUnlockCellsProcessor.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/structures/keys/EStructureStage.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Structures {

void VipChestUnlockCellsProcessor::OnUpgrade(StructureEntity& structure, StorekeeperEntity& container) {
    const std::string station = structure.hasStation() ? structure.station().Id.Value() : std::string();
    container.ReplaceResize(SumOfQuantities(_settings.Get(station)));
    // A new empty list replaces any per-cell settings the container had.
    container.ReplaceCellSettings(std::make_shared<std::vector<ContainerCell>>());
    structure.ReplaceStage(EStructureStage::Vip);
    using Zelk::Extensions::StringExtensions::FormatFrom;
    // The station id fills the {0} of NameKey: an id of "Box" looks up "Box.Vip.Name".
    structure.ReplaceAlias(_localization.Find(FormatFrom(NameKey, station)).Str());
    const ::Blueprints::BlueprintRef upgrade =
        _blueprints.Find(::Blueprints::BlueprintId(std::string(UpgradeBlueprint)));
    // The size, stage and name set above stay in place here; just the level is left out.
    if (upgrade == nullptr) {
        D::Error("[VipChestUnlockCellsProcessor]", std::string("No blueprint \"") + UpgradeBlueprint +
                                                       "\": the VIP chest \"" + station + "\" keeps its level");
        return;
    }
    // Counted from the recipe, not from the chest's present level: a recipe at level 1 gives 2 on
    // every call.
    structure.ReplaceStationLevel(upgrade->StationLevel + 1);
}

} // namespace Ecs::Structures
