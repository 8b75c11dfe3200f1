/*
 * Changes how pieces are drawn when the representation mode, the cursor or a placement result
 * changes. The systems that swap materials share two helpers: MaterialOf picks the entry for a
 * piece's atlas out of a table, and GiveMaterial puts it on the piece's live renderers. The tables
 * sit in the context's building atlases, and those systems do nothing while that component is
 * absent. The other systems toggle renderers or objects, move the camera, or draw the support
 * graph.
 */
#include "world/building/views/BuildingRepresentationSystems.h"

#include "ecs/Building/BuildingMatcher.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "world/building/keys/EBuildingAtlas.h"
#include "world/building/keys/EBuildingDynamicMeshType.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/views/BuildingDrawer.h"
#include "world/map/camera/BuildingCameraModel.h"

#include <deque>
#include <memory>
#include <unordered_set>
#include <utility>

namespace Ecs::Building {

using Platform::Ecs::GroupEvent;

namespace {

using Materials = Platform::InsertionOrderedMap<EBuildingAtlas, MaterialRef>;

// The atlas's material in the table, none when the table lacks it.
MaterialRef MaterialOf(const Materials& table, const BuildingEntity& piece) {
    // A piece without an atlas component is looked up under Default. An atlas that the table lacks
    // gets no such fallback: the result is empty.
    const EBuildingAtlas atlas = piece.hasBuildingAtlas() ? piece.buildingAtlas().Value : EBuildingAtlas::Default;
    const MaterialRef* material = table.Find(atlas);
    return material != nullptr ? *material : MaterialRef{};
}

void GiveMaterial(BuildingEntity& piece, const MaterialRef& material) {
    // An empty material means "leave the piece as it is", so a gap in a table never strips a
    // renderer of its material.
    if (!material || !piece.hasRenderers()) return;
    for (const RendererRef& renderer : piece.renderers().List)
        if (Platform::Render::Renderer* live = renderer.Get()) live->SharedMaterial(material);
}

// Also false for a piece without dynamic mesh settings, so a caller that must know the piece is a
// wall has to test for the settings as well.
bool IsPlatform(const BuildingEntity& piece) {
    return piece.hasDynamicMeshSettings() && piece.dynamicMeshSettings().Value == EBuildingDynamicMeshType::Platform;
}

} // namespace

// --- SwitchWallRepresentationBuildingSystem ---

SwitchWallRepresentationBuildingSystem::SwitchWallRepresentationBuildingSystem(const BuildingRepresentationNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingRepresentationMode())), Keeps(needs) {}

// The collected entities are ignored because the mode is read from the context and applies to the
// entire base. The component may be gone by the time this runs, hence the first test.
void SwitchWallRepresentationBuildingSystem::React(std::vector<BuildingEntity*>&) {
    if (!_building.hasBuildingRepresentationMode()) return;
    const bool cropped = _building.buildingRepresentationMode().Walls == EBuildingWallRepresentationMode::Cropped;
    // The component can be present while its reference is null, so both are tested; without an
    // octree the pieces below are still switched.
    if (_building.hasMeshesOctree() && _building.meshesOctree().Reference) {
        _building.meshesOctree().Reference->ForEachObject(
            [cropped](const MeshRendererItem& item, const Platform::Bounds&) {
                if (MeshRendererBehaviour* node = item.Behaviour.Get()) node->Toggle(cropped);
            });
    }
    for (BuildingEntity* piece : _building.GetEntities()) {
        if (!piece->hasBuildingType() || piece->buildingType().Value != EBuildingType::Structure) continue;
        // The settings are tested before IsPlatform, so a structure piece whose mesh type is
        // unknown is left alone too.
        if (!piece->hasDynamicMeshSettings() || IsPlatform(*piece) || !piece->hasRenderers()) continue;
        // Written in both directions: leaving Cropped enables the same renderers again.
        for (const RendererRef& renderer : piece->renderers().List)
            if (Platform::Render::Renderer* live = renderer.Get()) live->IsEnabled(!cropped);
    }
}

// --- SwitchAllRepresentationBuildingSystem ---

SwitchAllRepresentationBuildingSystem::SwitchAllRepresentationBuildingSystem(const BuildingRepresentationNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingRepresentationMode())), Keeps(needs) {}

// React reads both context components without testing them and relies on this check.
bool SwitchAllRepresentationBuildingSystem::Filter(BuildingEntity*) {
    return _building.hasBuildingRepresentationMode() && _building.hasBuildingAtlases();
}

void SwitchAllRepresentationBuildingSystem::React(std::vector<BuildingEntity*>&) {
    const auto& modes = _building.buildingRepresentationMode().Representations;
    const auto& atlases = _building.buildingAtlases();
    for (BuildingEntity* piece : _building.GetEntities()) {
        if (!piece->hasBuildingType()) continue;
        const EBuildingRepresentationMode* mode = modes.Find(piece->buildingType().Value);
        // A type with no entry in the table is treated like Hidden.
        if (mode == nullptr || *mode == EBuildingRepresentationMode::Hidden) continue;
        GiveMaterial(
            *piece,
            MaterialOf(*mode == EBuildingRepresentationMode::Inactive ? atlases.Hologram : atlases.Default, *piece));
    }
}

// --- RestoreMaterialWhenDeselectedBuildingSystem ---

RestoreMaterialWhenDeselectedBuildingSystem::RestoreMaterialWhenDeselectedBuildingSystem(
    const BuildingRepresentationNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::Cursor(), GroupEvent::Removed)), Keeps(needs) {}

// A removal may have been undone since it was collected: a piece that lost the cursor and regained
// it before this runs is dropped here and keeps its selection material.
bool RestoreMaterialWhenDeselectedBuildingSystem::Filter(BuildingEntity* entity) {
    return !entity->hasCursor() && entity->hasRenderers();
}

void RestoreMaterialWhenDeselectedBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    if (!_building.hasBuildingAtlases()) return;
    for (BuildingEntity* piece : entities)
        GiveMaterial(*piece, MaterialOf(_building.buildingAtlases().Default, *piece));
}

// --- ShowDynamicMeshWhenSelectedBuildingSystem ---

ShowDynamicMeshWhenSelectedBuildingSystem::ShowDynamicMeshWhenSelectedBuildingSystem(
    const BuildingRepresentationNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::Cursor(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// A piece without dynamic mesh settings does not count as a platform here, so its mesh follows the
// cursor too.
bool ShowDynamicMeshWhenSelectedBuildingSystem::Filter(BuildingEntity* entity) {
    return entity->hasDynamicRenderers() && !IsPlatform(*entity);
}

void ShowDynamicMeshWhenSelectedBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) {
        // Gaining and losing the cursor both lead here, so the present state decides: a cursor
        // added and removed again before this runs leaves the mesh hidden.
        const bool selected = piece->hasCursor();
        for (const RendererRef& renderer : piece->dynamicRenderers().List)
            if (Platform::Render::Renderer* live = renderer.Get()) live->Owner().SetActive(selected);
    }
}

// --- ChangeColorWhenNotPassedBuildingSystem ---

namespace {

// Groups and events pair up by index: FailingReason triggers when added, Renderers when added or
// removed. A selected piece that gets new renderers is thus coloured again even though its reason
// stayed the same.
std::unique_ptr<Platform::Ecs::Collector<BuildingEntity>> ColorTriggers(BuildingContext& building) {
    return std::make_unique<Platform::Ecs::Collector<BuildingEntity>>(
        std::vector<Platform::Ecs::GroupBase*>{&building.GetGroup(BuildingMatcher::FailingReason()),
                                               &building.GetGroup(BuildingMatcher::Renderers())},
        std::vector<GroupEvent>{GroupEvent::Added, GroupEvent::AddedOrRemoved});
}

} // namespace

ChangeColorWhenNotPassedBuildingSystem::ChangeColorWhenNotPassedBuildingSystem(const BuildingRepresentationNeeds& needs)
    : AReactiveSystem(ColorTriggers(needs._building)), Keeps(needs) {}

// Losing the renderers triggers as well, so they are tested again here. The cursor is a condition
// and not a trigger.
bool ChangeColorWhenNotPassedBuildingSystem::Filter(BuildingEntity* entity) {
    return entity->hasCursor() && entity->hasRenderers() && entity->hasFailingReason();
}

void ChangeColorWhenNotPassedBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    if (!_building.hasBuildingAtlases()) return;
    for (BuildingEntity* piece : entities) {
        const MaterialRef selection = MaterialOf(_building.buildingAtlases().Selection, *piece);
        if (!selection) continue;
        // The colour goes on the atlas's one selection material, not on a copy per piece. If two
        // pieces of the same atlas are handled in one pass, both end up in the colour of the later
        // one.
        selection->SetColor(SelectionColorProperty, piece->failingReason().IsSuccess() ? PassedColor : FailedColor);
        GiveMaterial(*piece, selection);
    }
}

// --- CameraFocusBuildingSystem ---

CameraFocusBuildingSystem::CameraFocusBuildingSystem(const CameraFocusBuildingSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::CameraFocus())), Keeps(needs) {}

void CameraFocusBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) {
        if (piece->hasPosition()) _camera.SetPosition(piece->position().Vector);
        // Cleared even without a position, so such a request is dropped rather than kept waiting.
        piece->isCameraFocus(false);
    }
}

// --- EarthBuildingGizmoSystem ---

void EarthBuildingGizmoSystem::Execute() {
    BuildingEntity* earth = GetEntityWithName(_building, BuildingExtensions::EarthName);
    if (earth == nullptr) return;
    std::unordered_set<BuildingEntity*> visited{earth};
    // A breadth-first queue; the flag is true only for the starting piece, which gives its own
    // lines the FirstLevel colour.
    std::deque<std::pair<BuildingEntity*, bool>> open{{earth, true}};
    while (!open.empty()) {
        const auto [piece, first] = open.front();
        open.pop_front();
        // A piece without bounds has no centre to draw from, so the walk does not go on through
        // it.
        if (!piece->hasChildren() || !piece->hasBounds()) continue;
        for (const InstanceId& id : piece->children().List) {
            BuildingEntity* child = GetEntityWithId(_building, id);
            if (child == nullptr || !child->hasBounds()) continue;
            _draw.Line(piece->bounds().Value.center, child->bounds().Value.center, first ? FirstLevel : Below);
            // The line is drawn before this test, so a child with two visited parents gets a line
            // from each but is queued once. The size is checked before inserting, which keeps the
            // set within the limit: the Earth takes one of the 299 places, leaving 298 for other
            // pieces. Lines to children beyond the limit are still drawn.
            if (visited.size() >= MaxPieces || !visited.insert(child).second) continue;
            open.emplace_back(child, false);
        }
    }
}

} // namespace Ecs::Building
