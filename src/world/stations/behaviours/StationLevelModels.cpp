/*
 * Loads the model of a station level, puts its parts on the station's building and has the
 * navigation graphs around it rebuilt. Upgrade strips a living building and starts ShowLevel,
 * which awaits SetLevel and then fills the building from the loaded model. _currentHandle tracks
 * the instance or the load in progress, and SetLevel releases it before starting another.
 * _generation and _lifetime tell a load that resumes on a later frame whether its owner still
 * wants the result.
 */
#include "world/stations/behaviours/StationLevelModels.h"

#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/WorldPose.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/nav/NavigationService.h"
#include "platform/render/Renderers.h"
#include "world/structures/plan/StructureTagBehaviours.h"

#include <memory>

namespace Stations {

StationLevelModels::StationLevelModels(Platform::Engine::AssetSystem& assets,
                                       Platform::Tasks::MainThreadScheduler& scheduler,
                                       Platform::Nav::NavigationService* navigation)
    : _assets(assets), _scheduler(scheduler), _navigation(navigation) {}

StationLevelModels::~StationLevelModels() { Dispose(); }

void StationLevelModels::Dispose() {
    // With the lifetime cancelled, a later SetLevel returns empty at its own check; the raised
    // generation marks loads already waiting as outdated.
    _lifetime.Cancel();
    ++_generation;
    ReleaseCurrent();
}

Platform::Engine::SceneObject* StationLevelModels::Current() const {
    if (!_currentHandle.IsValid() || !_currentHandle.Succeeded()) return nullptr;
    return _currentHandle.Result().Get();
}

void StationLevelModels::ReleaseCurrent() {
    if (!_currentHandle.IsValid()) return;
    // Releasing an instance destroys it; releasing one still loading drops the operation.
    if (Platform::Engine::SceneObject* model = Current()) model->Destroy();
    // Destroy needs the model that Current reads through the handle, so the handle is given up
    // only afterwards.
    _currentHandle.Release();
    _currentHandle = {};
}

Platform::Tasks::Task<StationLevelModels::ModelRef>
StationLevelModels::SetLevel(std::int32_t level, Platform::Engine::SceneObject* parent) {
    // The old model goes even when the new level turns out to be out of range, so a call with -1
    // just clears what is shown.
    ReleaseCurrent();
    if (level < 0 || static_cast<std::size_t>(level) >= LevelsReference.size() || _lifetime.IsCancelled())
        co_return ModelRef{};
    // Copied before the first wait: Unlinked and Dispose raise the member, and the difference
    // tells this coroutine that its result is unwanted.
    const std::uint64_t generation = _generation;
    Platform::Engine::AsyncHandle<ModelRef> handle =
        _assets.InstantiateAsync(LevelsReference[static_cast<std::size_t>(level)].Key, parent, false);
    _currentHandle = handle;
    while (!handle.IsDone()) {
        co_await _scheduler.WaitForFrames(1, _lifetime.Token());
        // A later level took over and released this one.
        if (!handle.IsValid()) co_return ModelRef{};
        if (generation != _generation) {
            ReleaseCurrent();
            co_return ModelRef{};
        }
    }
    if (!handle.Succeeded()) co_return ModelRef{};
    co_return handle.Result();
}

void StationLevelModels::Upgrade(StructureEntity& station, BuildingEntity* building,
                                 Platform::Engine::SceneObject* parent) {
    const std::int32_t level = station.stationLevel().Value;
    if (level < 0 || static_cast<std::size_t>(level) >= LevelsReference.size()) return;
    // Held while the model loads, so that a piece destroyed meanwhile reads as such.
    auto piece = std::make_shared<Platform::Ecs::EntityRef<BuildingEntity>>("StationLevelModels");
    if (building != nullptr && building->isEnabled()) {
        piece->Reset(building);
        // No renderers and no cut while the new model loads.
        building->ReplaceRenderers(EmptyMeshes);
        static_cast<void>(building->TryRemoveNavmeshCut()); // one without a cut is fine
    }
    _upgrade = ShowLevel(level, parent, std::move(piece));
}

void StationLevelModels::ShowOnBuilding(BuildingEntity& building, Platform::Engine::SceneObject& model) {
    const auto* meshes = model.GetBehaviour<::Ecs::Structures::BuildingMeshesBehaviour>();
    if (meshes == nullptr) return;
    std::vector<Platform::Engine::Ref<Platform::Render::Renderer>> renderers;
    renderers.reserve(meshes->Meshes.size());
    for (const auto& mesh : meshes->Meshes) renderers.push_back(mesh.As<Platform::Render::Renderer>());
    building.ReplaceRenderers(renderers);
    building.ReplaceBuildingAtlas(meshes->Atlas);
    // Upgrade has already removed the old cut, so a model without a living one leaves the building
    // with none.
    if (auto cut = meshes->NavmeshCut.As<Platform::Nav::NavCutBehaviour>(); cut.IsAlive())
        building.ReplaceNavmeshCut(cut);
}

Platform::Tasks::Task<> StationLevelModels::ShowLevel(std::int32_t level, Platform::Engine::SceneObject* parent,
                                                      std::shared_ptr<Platform::Ecs::EntityRef<BuildingEntity>> piece) {
    const ModelRef model = co_await SetLevel(level, parent);
    Platform::Engine::SceneObject* shown = model.Get();
    if (shown == nullptr) co_return;
    // Read again after the wait, since the building may have been destroyed or disabled during the
    // load. The graphs are updated below either way, because the model stands there regardless.
    if (BuildingEntity* building = piece->Get(); building != nullptr && building->isEnabled())
        ShowOnBuilding(*building, *shown);
    piece->Reset();
    if (_navigation == nullptr) co_return;
    // The box is given as a centre and half extents: 6 by 2 by 6 becomes 3, 1 and 3 about the
    // model's position.
    const float halfWidth = GraphUpdateWidth / 2.0f;
    _navigation->UpdateGraphs(
        {Platform::Engine::PoseOf(*shown).position, {halfWidth, GraphUpdateHeight / 2.0f, halfWidth}});
}

} // namespace Stations
