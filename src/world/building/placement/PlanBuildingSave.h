#pragma once

// Authoring tools over the plan's base presets, driven from the developer cheats: the current base
// written back as the newest version of a preset.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/presets/BuildingsPreset.h"

#include <memory>
#include <string>

namespace Ecs::Building {

class BuildingsDatabaseAsset;

// Platforms first, then walls, then the rest, each group in the order it had.
void SortBuildings(::Ecs::Structures::BuildingsPreset& preset, const BuildingsDatabaseAsset& database);

struct PlanBuildingSaveNeeds {
    BuildingContext& _building;
    StructureContext& _structures;
    StorekeeperContext& _storekeeper;
    const BuildingsDatabaseAsset& _database;
};

class PlanBuildingSave final : public ::Ecs::Structures::IOnPlanLoadedListener,
                               private Platform::Di::Keeps<PlanBuildingSaveNeeds> {
public:
    using Injection = Platform::Di::Interfaces<PlanBuildingSave, ::Ecs::Structures::IOnPlanLoadedListener>;

    explicit PlanBuildingSave(const PlanBuildingSaveNeeds& needs) : Keeps(needs) {}

    // Keeps its own copy of the plan's base presets to write into.
    void OnPlanLoaded(::Ecs::Structures::PlanBehaviour& plan) override;

    // The newest version of the named preset (a new entry when there is none) becomes version 0 of
    // the base as it stands: every placed piece that is not built in, by name, its default-place
    // mark kept from the version it replaces; of the pieces tied to a structure, what its container
    // holds, the creature spawn point it is, and its station level; sorted.
    void SavePreset(const std::string& presetName);
    // Not written yet: logs so.
    void SaveNewVersion();

    // The presets as kept, with what was saved into them; null before a plan loaded.
    const std::shared_ptr<::Ecs::Structures::PlanBuildingPresetAsset>& Presets() const { return _presets; }

private:
    std::shared_ptr<::Ecs::Structures::PlanBuildingPresetAsset> _presets;
};

struct RaidPresetSaveNeeds {
    PlanBuildingSave& _save;
    StructureContext& _structures;
    StorekeeperContext& _storekeeper;
};

// Holds what a raid preset's authoring needs; offers no operation of its own.
class RaidPresetSave final : private Platform::Di::Keeps<RaidPresetSaveNeeds> {
public:
    explicit RaidPresetSave(const RaidPresetSaveNeeds& needs) : Keeps(needs) {}
};

} // namespace Ecs::Building
