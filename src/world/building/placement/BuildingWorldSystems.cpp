/*
 * Sets up the entities that the building world starts from. InitializeBuildingSystem creates one
 * mode entity holding the octrees, the current mode, the display table and the atlas materials,
 * and then the ground. BaseInitializeBuildingSystem adds the fixed garage block as an unselectable
 * piece. CreateModeEntity is static and takes the context and catalogue as arguments, so the mode
 * entity can be built without the ground.
 */
#include "world/building/placement/BuildingWorldSystems.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "platform/render/Material.h"
#include "world/building/keys/EBuildingAtlas.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/OctreeExtensions.h"

#include <memory>
#include <vector>

namespace Ecs::Building {

namespace {

using Materials = Platform::InsertionOrderedMap<EBuildingAtlas, MaterialRef>;

} // namespace

BuildingEntity& InitializeBuildingSystem::CreateModeEntity(BuildingContext& building,
                                                           const BuildingsDatabaseAsset& database) {
    BuildingEntity& mode = *building.CreateEntity();
    // The two octrees are separate objects held by shared pointers, one for the pieces and one for
    // their meshes, each with its own starting values.
    OctreeExtensions::AddOctree(mode, std::make_shared<BuildingOctree>(1.0f, Platform::Vector3{}, 1.0f, 1.0f));
    mode.AddMeshesOctree(std::make_shared<BuildingMeshesOctree>(2.0f, Platform::Vector3{}, 1.0f, 1.0f));
    mode.AddBuildingMode(EBuildingMode::None);

    // Gives the starting display mode for each type listed. A type added to the enumeration has no
    // entry in this map until it is set here.
    Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> representations;
    representations.Set(EBuildingType::None, EBuildingRepresentationMode::Hidden);
    representations.Set(EBuildingType::Defence, EBuildingRepresentationMode::Hidden);
    representations.Set(EBuildingType::Npc, EBuildingRepresentationMode::Inactive);
    representations.Set(EBuildingType::Structure, EBuildingRepresentationMode::Normal);
    representations.Set(EBuildingType::Station, EBuildingRepresentationMode::Normal);
    representations.Set(EBuildingType::Furniture, EBuildingRepresentationMode::Normal);
    representations.Set(EBuildingType::Raid, EBuildingRepresentationMode::Normal);
    mode.AddBuildingRepresentationMode(representations, EBuildingWallRepresentationMode::Normal);
    // The previous piece and the positions start blank, so both components are present from the
    // start.
    mode.AddPreviousBuilding(BuildingId());
    mode.AddPositions(std::vector<Platform::Vector3>{});

    const SettingsEntry& settings = database.BuildingSettings;
    // Each row pairs an atlas with its normal material and its hologram. Motorcycle and Platform
    // have no hologram setting of their own, so they use the Stations one and the plain one.
    const std::vector<std::pair<EBuildingAtlas, std::pair<MaterialRef, MaterialRef>>> table = {
        {EBuildingAtlas::Default, {settings.Atlas, settings.Hologram}},
        {EBuildingAtlas::Stations, {settings.StationsAtlas, settings.StationsHologram}},
        {EBuildingAtlas::Stations2, {settings.StationsAtlas2, settings.StationsHologram2}},
        {EBuildingAtlas::Stations3, {settings.StationsAtlas3, settings.StationsHologram3}},
        {EBuildingAtlas::Halloween, {settings.HalloweenAtlas, settings.HalloweenHologram}},
        {EBuildingAtlas::Motorcycle, {settings.MotorcycleAtlas, settings.StationsHologram}},
        {EBuildingAtlas::Platform, {settings.PlatformAtlas, settings.Hologram}},
    };
    Materials defaults;
    Materials holograms;
    Materials selections;
    // All three maps receive the same atlas keys, even where a material is null. Defaults and
    // holograms share the catalogue's material objects, so changing one of those would change it
    // for every user of the catalogue.
    for (const auto& [atlas, materials] : table) {
        defaults.Set(atlas, materials.first);
        holograms.Set(atlas, materials.second);
        // The pass-or-fail colouring changes these copies only.
        selections.Set(atlas, materials.first ? std::make_shared<Platform::Render::Material>(*materials.first)
                                              : MaterialRef{});
    }
    mode.AddBuildingAtlases(defaults, holograms, selections);
    return mode;
}

void InitializeBuildingSystem::Initialize() {
    // The mode entity comes first, so its octrees already exist when the ground is created.
    CreateModeEntity(_building, _database);
    BuildingExtensions::CreateEarth(_building);
}

void BaseInitializeBuildingSystem::Initialize() {
    // The box holds a centre and half sizes: 13 plus or minus 3.75 covers 9.25 to 16.75 on x and
    // z, and 1.5 plus or minus 1.5 covers 0 to 3 on y.
    BuildingExtensions::CreateUnselectable(_building, GarageName, GarageBox, EGroundMask::Decoration);
}

} // namespace Ecs::Building
