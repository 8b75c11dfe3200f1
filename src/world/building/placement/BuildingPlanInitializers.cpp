/*
 * Turns the loaded plan and the base preset into building pieces and settings. Authored objects
 * become pieces through the factory and are applied without checks, and the plan's settings go to
 * the octree entity. Once the location is loaded, the version stored on its map entity decides
 * whether the preset is laid out, its new entries are handed over as items, or nothing happens.
 */
#include "world/building/placement/BuildingPlanInitializers.h"

#include "economy/store/keys/IInventory.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/engine/WorldPose.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "services/logging/D.h"
#include "world/building/keys/BuildingPositionElement.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingFactory.h"
#include "world/building/views/BuildingObjectBehaviour.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/presets/BuildingsPreset.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Building {

void BuildingBehaviourPlanObjectInitializer::Initialize(const ::Ecs::Structures::IActiveObjectsContainer& container,
                                                        StructureEntity&) {
    Platform::Engine::SceneObject* active = container.Active();
    if (active == nullptr) return;
    for (IBuildingObject* object : active->GetBehavioursInChildren<IBuildingObject>()) {
        BuildingEntity& piece = _factory.Create(object->Id(), object->Position(), object->Angle());
        // Create has given the piece a generated unique name; the authored one takes its place.
        piece.ReplaceName(object->Name());
        piece.isBuiltin(true);
        BuildingExtensions::ApplyNoCheck(_building, piece);
    }
}

// The camera limit stays all zero unless building is enabled and the limit object is alive.
void BuildingInitializer::OnPlanLoaded(::Ecs::Structures::PlanBehaviour& plan) {
    const ::Ecs::Structures::BuildingSettings& settings = plan.Settings;
    CameraLimit limit{};
    if (settings.Enabled && settings.CameraLimit.IsAlive()) {
        const Platform::Engine::SceneObject& box = *settings.CameraLimit;
        const Platform::Vector3 at = Platform::Engine::PoseOf(box).position;
        const Platform::Vector3 scale = box.LocalScale();
        // The object's scale is read as its full size around its centre, on the ground axes x and
        // z. At x = 10 with a scale of 6 the limit runs from 7 to 13.
        limit = {{at.x - scale.x / 2.0f, at.z - scale.z / 2.0f}, {at.x + scale.x / 2.0f, at.z + scale.z / 2.0f}};
    }
    const Platform::Vector2Int area{settings.Size[0], settings.Size[1]};
    if (BuildingEntity* holder = _building.octreeEntity()) {
        holder->ReplaceBuildingSettings(settings.Enabled, area, limit);
    } else {
        D::Error("[BuildingInitializer]", "No building world yet: the building settings stand alone");
        _building.ReplaceBuildingSettings(settings.Enabled, area, limit);
    }
}

// A negative version means never laid out, a lower one than the preset's means an update, and an
// equal or higher one ends the work. Without a preset or a map entity nothing is changed.
void PlanBuildingInitializer::OnLocationLoaded() {
    const std::shared_ptr<const ::Ecs::Structures::BuildingsPreset> preset = _presets.FindBuildingPreset();
    if (!preset) return;
    SharedContext& shared = _shared.Context();
    const std::string location = shared.hasLocationScene() ? shared.locationScene().Current.Value() : std::string();
    MapEntity* point = location.empty() ? nullptr : GetEntityWithName(_map.Context(), location);
    if (point == nullptr) {
        D::Error("[PlanBuildingInitializer]",
                 "No map entity for the location \"" + location + "\": its base preset is left as it is");
        return;
    }
    std::int32_t version = point->hasBuildingVersionPreset() ? point->buildingVersionPreset().Value : -1;
    // A location saved before it had a preset stored its -1 as the byte 255.
    if (version == StoredNever) version = -1;
    // Relies on 255 having been turned into -1 above; otherwise a location never laid out would
    // count as up to date for every preset version up to 255.
    if (version >= preset->Version) return;

    if (version < 0) {
        std::vector<BuildingPositionElementRef> defaults;
        if (preset->Buildings) {
            for (const ::Ecs::Structures::BuildingEntry& entry : *preset->Buildings) {
                // Such an entry builds nothing; it only records a default site for its id.
                if (entry.IsPosition) {
                    defaults.push_back(
                        std::make_shared<BuildingPositionElement>(entry.Id, entry.Position, entry.Angle));
                    continue;
                }
                BuildingEntity& piece = _factory.Create(entry.Id, entry.Position, entry.Angle);
                // Structures take the preset's name, other pieces keep the generated one.
                if (piece.isStructure()) piece.ReplaceName(entry.Name);
                BuildingExtensions::ApplyNoCheck(_building, piece);
            }
        }
        _building.ReplaceBuildingsDefaultPosition(defaults);
        // One scan after the whole layout covers all the new pieces.
        if (Platform::Nav::NavigationService* service = _navigation.Service()) service->Scan();
    } else {
        const std::shared_ptr<const ::Ecs::Structures::BuildingsPreset> old = _presets.FindPresetByVersion(version);
        if (!old) {
            D::Warning("[PlanBuildingInitializer]", "The base preset of version " + std::to_string(version) +
                                                        " is missing: nothing is handed over and the version stays");
            // Returns before the version is written, so the next load tries the handover again.
            return;
        }
        if (preset->Buildings) {
            for (const ::Ecs::Structures::BuildingEntry& entry : *preset->Buildings) {
                // Entries are matched by name, not by id. If the old preset has A and B and the
                // new one A, B and C, only C is handed over, as one item of its id; an old preset
                // without a list makes every entry new.
                const bool known =
                    old->Buildings && std::any_of(old->Buildings->begin(), old->Buildings->end(),
                                                  [&entry](const auto& was) { return was.Name == entry.Name; });
                if (!known) _trade.Add(::Trade::TradeItemId(entry.Id.Value()), 1);
            }
        }
    }
    // Written last, when the layout or handover is complete, so that neither is repeated on the
    // next load.
    point->ReplaceBuildingVersionPreset(preset->Version);
}

} // namespace Ecs::Building
