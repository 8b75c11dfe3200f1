#pragma once

#include "economy/store/keys/ProductId.h"
#include "platform/math/Vector4.h"
#include "progression/quests/keys/QuestId.h"
#include "world/building/keys/BuildingDynamicMeshSettings.h"
#include "world/building/keys/BuildingId.h"
#include "world/building/keys/BuildingReferences.h"
#include "world/building/keys/EBuildingConstruction.h"
#include "world/building/keys/EBuildingItemVisibleType.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/keys/EBuildingVisibility.h"
#include "world/building/keys/EGridSize.h"
#include "world/building/keys/ERemoveBuildingType.h"
#include "world/stations/keys/Ingredient.h"
#include "world/stations/model/Blueprint.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Building {

// An icon and level that replace the entry's own for one kind of display.
struct BuildingItemVisibleSettings {
    EBuildingItemVisibleType Type = EBuildingItemVisibleType::Default;
    std::string IconId;
    std::int32_t Level = 0;
};

// One row of the building catalogue.
class BuildingItemEntry final : public ::Blueprints::IBlueprintIngredients {
public:
    BuildingId Id;
    EBuildingType Type = EBuildingType::None;
    EBuildingVisibility Visibility = EBuildingVisibility::NotAvailable;
    std::int32_t Order = 0;
    bool IsMovable = false;
    bool IsRotatable = false;
    std::int32_t Amount = 0;
    std::int32_t RequiredLevel = 0;
    ::Ecs::Quests::QuestId RequiredQuest;
    std::int32_t Level = -1;
    std::int32_t Durability = 0;
    std::int32_t Power = 0;
    BuildingId Upgrade;
    ERemoveBuildingType RemoveType = ERemoveBuildingType::Undestructable;
    EBuildingConstruction ConstructionType = EBuildingConstruction::Undefined;
    std::vector<::Blueprints::Ingredient> Ingredients;
    ::Trade::ProductId Product;
    std::vector<BuildingItemVisibleSettings> VisibleSettings;

    const std::vector<::Blueprints::Ingredient>& GetIngredients() const override { return Ingredients; }
    // The first override of that kind, or null.
    const BuildingItemVisibleSettings* FindVisibleSettings(EBuildingItemVisibleType type) const;
    bool AnyOf(std::span<const EBuildingType> types) const;
};

// How the placement grid is drawn for one grid size.
struct GridEntry {
    EGridSize Size = EGridSize::Normal;
    float Scale = 0.0f;
    float Offset = 0.0f;
    float Range = 0.0f;
    float Alpha = 0.0f;
};

// The catalogue's building settings: the materials of each atlas, the grid drawing, the tabs and
// the run-time mesh settings by piece id.
class SettingsEntry {
public:
    MaterialRef Atlas, PlatformAtlas, StationsAtlas, StationsAtlas2, StationsAtlas3, HalloweenAtlas, MotorcycleAtlas;
    MaterialRef Hologram, StationsHologram, StationsHologram2, StationsHologram3, HalloweenHologram;
    std::vector<GridEntry> GridSettings;
    std::vector<EBuildingType> Tabs;
    std::vector<EBuildingType> DeveloperTabs;
    std::vector<BuildingDynamicMeshSettings> DynamicMeshSettings;

    // (Offset, Scale, Range, Alpha) of the first grid entry of that size; none throws.
    Platform::Vector4 GetVector(EGridSize size) const;
    // The first run-time mesh settings of the id, or null.
    const BuildingDynamicMeshSettings* GetDynamicMesh(const BuildingId& id) const;
};

// Everything the player can build, as content ("building/buildings.json").
class BuildingsDatabaseAsset {
public:
    static constexpr std::string_view FileName = "buildings.json";

    std::vector<BuildingItemEntry> Buildings;
    SettingsEntry BuildingSettings;

    // The first entry of the id, scanning in order; none throws "Not found building: '{0}'".
    const BuildingItemEntry& Find(const BuildingId& id) const;
    // The same without throwing: null when there is none.
    const BuildingItemEntry* TryFind(const BuildingId& id) const;

    // {"Buildings": [entry], "BuildingSettings": settings}
    // entry: {"Id", "Type", "Visibility"?, "Order"?, "IsMovable"?, "IsRotatable"?, "Amount"?,
    //   "RequiredLevel"?, "RequiredQuest"?, "Level"?, "Durability"?, "Power"?, "Upgrade"?, "RemoveType"?,
    //   "ConstructionType"?, "Ingredients"?: [{"Item", "Quantity"}], "Product"?,
    //   "VisibleSettings"?: [{"Type", "IconId"?, "Level"?}]} with enumerations by member name
    // settings: {"<material field>"?: material name, "GridSettings"?: [{"Size", "Scale"?, "Offset"?,
    //   "Range"?, "Alpha"?}], "Tabs"?: [type], "DeveloperTabs"?: [type], "DynamicMeshSettings"?:
    //   [{"Id", "Texture"?: [column, row, top], "Pilar"?, "MeshType"?, "StructureMesh"?}]}
    // Ids are unique; a tab other than Structure, Station, Furniture and Raid is refused, since the
    // construction panel has no grid for it. Faults throw Platform::DataException naming the file.
    static std::shared_ptr<BuildingsDatabaseAsset> Load(const std::filesystem::path& file);
    static std::shared_ptr<BuildingsDatabaseAsset> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Building
