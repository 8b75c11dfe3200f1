/*
 * Gives station pieces the model of their level in two stages. The reaction runs when a piece's
 * source is set: it picks the level, clears the old renderers and cut, and starts a task; the task
 * ends once the model has loaded and hands the piece that model's atlas, renderers and cut. Both
 * stages share one counted reference to the piece, so the destructor can empty it and a task still
 * waiting sees it empty too.
 */
#include "world/building/views/StationVisibleSystem.h"
#include "platform/core/Exception.h"

#include "ecs/Building/BuildingEntity.h"
#include "ecs/Building/BuildingMatcher.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/location/StructureSavesJson.h"
#include "platform/ecs/EntityRef.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/render/Renderers.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingSource.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/BuildingVisibleController.h"
#include "world/building/views/RemoveStructureBuildingCommand.h"
#include "world/stations/behaviours/IStationBehaviours.h"
#include "world/structures/plan/StructureTagBehaviours.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Ecs::Building {

StationVisibleSystem::StationVisibleSystem(const StationVisibleSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingSource())), Keeps(needs) {}

StationVisibleSystem::~StationVisibleSystem() {
    for (const auto& held : _held) held->Reset();
}

// Presence is tested before the type is read, and the reaction relies on this when it reads the
// source without a check of its own.
bool StationVisibleSystem::Filter(BuildingEntity* entity) {
    return entity->hasBuildingSource() && entity->hasBuildingType() &&
           entity->buildingType().Value == EBuildingType::Station;
}

std::size_t StationVisibleSystem::Pending() {
    // The reaction calls this before it adds work, so finished tasks and references already let go
    // do not pile up. A reference reads as null here once its task has reset it.
    std::erase_if(_tasks, [](const Platform::Tasks::Task<>& task) { return task.IsDone(); });
    std::erase_if(_held, [](const auto& held) { return held->Get() == nullptr; });
    return _tasks.size();
}

void StationVisibleSystem::React(std::vector<BuildingEntity*>& entities) {
    if (!_data.Has(::Saves::BuildingStructuresSave::Key)) return;
    const ::Saves::BuildingStructuresSave record = ReadRemovedStructures(_data);
    Pending();
    for (BuildingEntity* piece : entities) {
        Platform::Engine::ABehaviour* view = piece->hasBehaviour() ? piece->behaviour().Component.Get() : nullptr;
        auto* behaviour =
            view != nullptr ? view->Owner().GetBehaviourInChildren<::Stations::IStructureLevelBehaviour>() : nullptr;
        if (behaviour == nullptr || !piece->hasBuildingId()) continue;
        const BuildingId& id = piece->buildingId().Value;
        // The catalogue's level is the default, and a saved one replaces it only for a piece from
        // the inventory. With 1 in the catalogue and saved entries of the same id at levels 3 and
        // 2, in that order, the piece shows level 3.
        std::int32_t level = _visible.GetVisible(_database.Find(id)).Level;
        if (piece->buildingSource().Value == EBuildingSource::Inventory) {
            const auto kept =
                std::find_if(record.List.begin(), record.List.end(),
                             [&id](const ::Saves::BuildingStructureSave& entry) { return entry.Id == id; });
            // An entry without a station id leaves the catalogue's level in place; the search does
            // not go on to an older entry.
            if (kept != record.List.end() && !kept->Station.StationId.Value().empty())
                level = kept->Station.StationLevel;
        }
        piece->ReplaceRenderers(_empty);
        // A piece without a cut is as wanted.
        static_cast<void>(piece->TryRemoveNavmeshCut());
        auto held = std::make_shared<Platform::Ecs::EntityRef<BuildingEntity>>("StationVisibleSystem", piece);
        // The list takes its copy first, because the next line moves the pointer into the task.
        _held.push_back(held);
        _tasks.push_back(ShowLevel(*behaviour, level, std::move(held)));
    }
}

Platform::Tasks::Task<>
StationVisibleSystem::ShowLevel(::Stations::IStructureLevelBehaviour& behaviour, std::int32_t level,
                                std::shared_ptr<Platform::Ecs::EntityRef<BuildingEntity>> piece) {
    Platform::Engine::Ref<Platform::Engine::SceneObject> model;
    try {
        // After this wait the task uses only what it holds itself, the level and the shared
        // reference, and does not touch the behaviour again.
        model = co_await behaviour.SetLevel(level);
    } catch (const Platform::Exception& error) {
        D::Error("[StationVisibleSystem]", "The level", level, "model did not load:", error.what());
        // This path leaves before the reset at the end, so the piece is let go here; otherwise its
        // reference would stay in the held list.
        piece->Reset();
        co_return;
    }
    BuildingEntity* building = piece->Get();
    // A piece destroyed meanwhile, or its id reused, gets nothing.
    const bool alive = building != nullptr && building->isEnabled() && !building->isDestroyed();
    Platform::Engine::SceneObject* shown = model.Get();
    if (alive && shown != nullptr) {
        if (const auto* meshes = shown->GetBehaviour<::Ecs::Structures::BuildingMeshesBehaviour>()) {
            std::vector<RendererRef> renderers;
            renderers.reserve(meshes->Meshes.size());
            for (const auto& mesh : meshes->Meshes) renderers.push_back(mesh.As<Platform::Render::Renderer>());
            building->ReplaceBuildingAtlas(meshes->Atlas);
            building->ReplaceRenderers(renderers);
            // A model without a live cut leaves the piece with none, since the old one was removed
            // before loading began.
            if (auto cut = meshes->NavmeshCut.As<Platform::Nav::NavCutBehaviour>(); cut.IsAlive())
                building->ReplaceNavmeshCut(cut);
        }
    }
    // Reached whether or not a model was applied, so a piece that got nothing is let go as well.
    piece->Reset();
}

} // namespace Ecs::Building
