/*
 * Runs building mode as a small state machine whose state is the mode on the building context plus
 * the one piece that carries the cursor. SelectBuilding leads from Standby to Edit, StartMoving on
 * to Move, and ApplyMoving or CancelMoving back to Edit; Apply, Remove and the other cancels end
 * in Standby. A displaceable piece is out of the octree while it is edited, and Apply or
 * CancelEdit puts it back. The snapshot on the piece holds its last settled place, which
 * UpdateNavigation writes and CancelMoving returns to. The free functions and the system at the
 * end keep the look of the base and the context menu in step.
 */
#include "world/building/placement/BuildingModeModel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/LayerTable.h"
#include "world/building/keys/EBuildingConstruction.h"
#include "world/building/keys/EBuildingFailingReason.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <algorithm>
#include <array>
#include <span>

namespace Ecs::Building {

namespace {

void Unfocus(BuildingEntity& piece) { piece.isCameraFocus(false); }

} // namespace

BuildingEntity* BuildingModeModel::CursorPiece() { return _building.cursorEntity(); }

EBuildingMode BuildingModeModel::Mode() {
    return _building.hasBuildingMode() ? _building.buildingMode().Value : EBuildingMode::None;
}

// A piece with no failing reason at all has not been checked and so does not pass. Both verdicts
// must be Success: a free place with missing resources is refused just like a paid piece that
// collides.
bool BuildingModeModel::Passed(BuildingEntity& piece) {
    return piece.hasFailingReason() && piece.failingReason().Collisions == EBuildingFailingReason::Success &&
           piece.failingReason().Resources == EBuildingFailingReason::Success;
}

void BuildingModeModel::Enter() {
    _building.ReplaceBuildingMode(EBuildingMode::Standby);
    _filter.Refresh();
}

// The cancel has to come before the mode turns None, because ForceCancel picks its work by the
// mode and returns at once for None, which would leave the cursor on the piece. Saving comes last,
// after the piece has been put back or dropped.
void BuildingModeModel::Quit() {
    if (CursorPiece() != nullptr) ForceCancel(true);
    ResetRepresentation(_building);
    _building.ReplaceBuildingMode(EBuildingMode::None);
    _save.Save(false);
}

void BuildingModeModel::BeforeOpenShop() {
    if (CursorPiece() != nullptr) ForceCancel(true);
}

// Only a platform with children can be held in place. Each child must be able to do without it:
// one with wall support needs a B other than None, and any other child must itself be a platform.
// Ids that no longer resolve to an entity do not count. For example, a platform carrying another
// platform and a wall whose B is None stays put because of that wall.
bool BuildingModeModel::IsDisplaceable(BuildingContext& context, BuildingEntity& piece) {
    const bool platform =
        piece.hasBuildingConstruction() && piece.buildingConstruction().Value == EBuildingConstruction::Platform;
    if (!platform || !piece.hasChildren()) return true;
    return std::ranges::all_of(piece.children().List, [&](const InstanceId& id) {
        BuildingEntity* child = GetEntityWithId(context, id);
        if (child == nullptr) return true;
        if (child->hasWallSupport()) return child->wallSupport().B != InstanceId::None();
        return child->hasBuildingConstruction() &&
               child->buildingConstruction().Value == EBuildingConstruction::Platform;
    });
}

// Whatever was in progress is cancelled first, so a false result still means the former edit has
// ended. The piece is taken only when its type is the one the catalogue filter shows.
bool BuildingModeModel::SelectBuilding(BuildingEntity& piece) {
    ForceCancel(true);
    if (piece.isUnselectable()) return false;
    const EBuildingType type = piece.hasBuildingType() ? piece.buildingType().Value : EBuildingType::None;
    if (BuildingEntity* cursor = CursorPiece();
        cursor != nullptr && (!cursor->hasBuildingType() || cursor->buildingType().Value != type))
        return false;
    if (_filter.CurrentBuildType() != type) return false;
    _building.ReplaceBuildingMode(EBuildingMode::Edit);
    piece.ReplaceBuildingState(EBuildingState::UnderConstruction);
    const Platform::Vector3 position = piece.hasPosition() ? piece.position().Vector : Platform::Vector3{};
    if (piece.hasCursor())
        piece.ReplaceCursor(position);
    else
        piece.AddCursor(position);
    const bool displaceable = IsDisplaceable(piece);
    // The answer is kept on the piece because Apply and CancelEdit read it later to decide whether
    // the piece goes back into the octree.
    piece.isDisplaceable(displaceable);
    if (displaceable) {
        // The piece leaves the octree before the collision check, so that it is tested against the
        // world without itself. A failed check is recorded as the collision verdict.
        OctreeExtensions::RemoveFromWorld(_building, piece);
        if (!OctreeExtensions::CheckCollision(OctreeExtensions::OctreeOf(_building), piece))
            BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDueCollision,
                                                          EGroundMask::Air);
    }
    piece.isCameraFocus(true);
    return true;
}

// A piece without a view, or a layer name the table does not know (negative index), leaves the
// layers untouched.
void BuildingModeModel::SetLayers(BuildingEntity& piece) {
    Platform::Engine::SceneObject* view =
        piece.hasBehaviour() && piece.behaviour().Component ? &piece.behaviour().Component->Owner() : nullptr;
    if (view == nullptr) return;
    const bool structure = piece.hasBuildingType() && piece.buildingType().Value == EBuildingType::Structure;
    const int layer = _layers.NameToLayer(structure ? PlatformLayer : BuildingsLayer);
    if (layer < 0) return;
    const int kept = _layers.NameToLayer(KeptLayer);
    // The array is a named local because the span only points into it and must stay valid during
    // the call. When the kept layer is unknown the span is empty and no layer is excepted.
    const std::array<int, 1> ignored{kept};
    ::Zelk::Extensions::SceneObjectExtensions::SetLayerExcept(
        *view, layer, kept < 0 ? std::span<const int>{} : std::span<const int>(ignored));
}

// The snapshot is replaced even when there is no navigation service, since CancelMoving depends on
// it.
void BuildingModeModel::UpdateNavigation(BuildingEntity& piece) {
    const Platform::Vector3 position = piece.hasPosition() ? piece.position().Vector : Platform::Vector3{};
    const float angle = piece.hasRotation() ? piece.rotation().Angle : 0.0f;
    if (Platform::Nav::NavigationService* service = _navigation.Service()) {
        const Platform::Vector3 b = piece.hasBounds() ? piece.bounds().Value.Size() : Platform::Vector3{};
        // Small pieces are raised to 1 x 2 x 1 before scaling, so thin or boundless ones still
        // refresh a useful area. Bounds of 2 x 1 x 0.5 give 6 x 4 x 3, passed on as halves 3 x 2 x
        // 1.5.
        const Platform::Vector3 size{std::max(b.x, 1.0f) * 3.0f, std::max(b.y, 2.0f) * 2.0f,
                                     std::max(b.z, 1.0f) * 3.0f};
        service->UpdateGraphs(Platform::Bounds{position, size * 0.5f});
        // The former place is refreshed too, and this must precede the new snapshot below, which
        // overwrites the only record of it here.
        if (piece.hasSnapshot()) service->UpdateGraphs(Platform::Bounds{piece.snapshot().Value.Position, size * 0.5f});
    }
    piece.ReplaceSnapshot(BuildingSnapshot{position, angle});
}

// Does nothing until the piece under the cursor has passed both checks, so the mode and the cursor
// stay as they were.
void BuildingModeModel::Apply() {
    BuildingEntity* piece = CursorPiece();
    if (piece == nullptr || !Passed(*piece)) return;
    _building.ReplaceBuildingMode(EBuildingMode::Standby);
    piece->RemoveCursor();
    piece->ReplaceBuildingState(EBuildingState::Complete);
    // A piece that SelectBuilding found not displaceable was never taken out of the octree, so it
    // must not be added a second time.
    if (piece->isDisplaceable()) OctreeExtensions::AddToWorld(_building, *piece);
    piece->isBurstParticles(true);
    piece->isCameraFocus(true);
    SetLayers(*piece);
    UpdateNavigation(*piece);
    _apply.Apply(*piece);
}

// No snapshot is taken here: CancelMoving goes back to the one the piece already has.
void BuildingModeModel::StartMoving() {
    BuildingEntity* piece = CursorPiece();
    if (piece != nullptr && piece->isMovable()) _building.ReplaceBuildingMode(EBuildingMode::Move);
}

// Settles the new place but keeps the piece under the cursor, in Edit. As UpdateNavigation renews
// the snapshot, a later cancelled move returns to this place and not to an earlier one.
void BuildingModeModel::ApplyMoving() {
    BuildingEntity* piece = CursorPiece();
    if (piece == nullptr || !Passed(*piece)) return;
    _building.ReplaceBuildingMode(EBuildingMode::Edit);
    piece->isBurstParticles(true);
    piece->isCameraFocus(true);
    UpdateNavigation(*piece);
}

// The flag matters only in Move: false steps back to Edit, true goes on to Standby. In the other
// modes the cancel is the same either way.
void BuildingModeModel::ForceCancel(bool completelyCancel) {
    const EBuildingMode mode = Mode();
    switch (mode) {
    case EBuildingMode::None:
    case EBuildingMode::Standby:
        return;
    case EBuildingMode::Create:
        CancelCreate(CursorPiece());
        return;
    case EBuildingMode::Move:
        CancelMoving(CursorPiece());
        // CancelMoving leaves the cursor on the piece, so it is still found here, and has already
        // restored its place, so CancelEdit adds it to the octree where it stood before the move.
        if (completelyCancel) CancelEdit(CursorPiece());
        return;
    case EBuildingMode::Edit:
        CancelEdit(CursorPiece());
        return;
    }
    throw Platform::Exception("Building mode out of range: " + ToString(mode));
}

void BuildingModeModel::CancelCreate(BuildingEntity* piece) {
    _building.ReplaceBuildingMode(EBuildingMode::Standby);
    if (piece == nullptr) return;
    piece->RemoveCursor();
    piece->isDestroyed(true);
}

// The collision verdict is reset, so Passed refuses the piece until it is checked again or
// CancelEdit sets it to Success. Without a snapshot there is no place to return to, hence the
// throw.
void BuildingModeModel::CancelMoving(BuildingEntity* piece) {
    _building.ReplaceBuildingMode(EBuildingMode::Edit);
    if (piece == nullptr) return;
    BuildingExtensions::SetCollisionFailingReason(*piece, EBuildingFailingReason::FailedDueNotCheckedYet,
                                                  EGroundMask::Air);
    if (!piece->hasSnapshot())
        throw Platform::Exception("NO SNAPSHOT?"
                                  "?!");
    const BuildingSnapshot snapshot = piece->snapshot().Value;
    piece->ReplaceBuildingState(EBuildingState::Complete);
    piece->ReplaceCursor(snapshot.Position);
    piece->ReplacePosition(snapshot.Position);
    piece->ReplaceRotation(snapshot.Rotation);
    piece->isCameraFocus(true);
}

// Position and rotation stay as they are; going back to the snapshot is the work of CancelMoving,
// which has to run first.
void BuildingModeModel::CancelEdit(BuildingEntity* piece) {
    _building.ReplaceBuildingMode(EBuildingMode::Standby);
    if (piece == nullptr) return;
    piece->RemoveCursor();
    piece->ReplaceBuildingState(EBuildingState::Complete);
    BuildingExtensions::SetFailingReason(*piece, EBuildingFailingReason::Success);
    Unfocus(*piece);
    if (piece->isDisplaceable()) OctreeExtensions::AddToWorld(_building, *piece);
}

void BuildingModeModel::Rotate() {
    BuildingEntity* piece = CursorPiece();
    if (piece == nullptr || !piece->isRotatable()) return;
    const Platform::Vector3 position = piece->hasPosition() ? piece->position().Vector : Platform::Vector3{};
    piece->ReplacePosition(position);
    // Quarter turns add up without wrapping, so 270 becomes 360 and not 0.
    const float angle = (piece->hasRotation() ? piece->rotation().Angle : 0.0f) + 90.0f;
    piece->ReplaceRotation(angle);
    // The turned piece may cover other ground, so the old collision verdict no longer holds and
    // Apply waits for a new one.
    BuildingExtensions::SetCollisionFailingReason(*piece, EBuildingFailingReason::FailedDueNotCheckedYet,
                                                  EGroundMask::Air);
    if (piece->hasBuildingId())
        BuildingExtensions::StorePosition(_building, piece->buildingId().Value, position, angle);
}

// Unlike CancelCreate, which only drops a piece that was never placed, this also raises the remove
// flag beside the destroyed one.
void BuildingModeModel::Remove() {
    _building.ReplaceBuildingMode(EBuildingMode::Standby);
    BuildingEntity* piece = CursorPiece();
    if (piece == nullptr) return;
    BuildingExtensions::SetFailingReason(*piece, EBuildingFailingReason::FailedDueDestroying);
    piece->ReplaceBuildingState(EBuildingState::Destroying);
    piece->RemoveCursor();
    piece->isDestroyed(true);
    piece->isRemoveBuilding(true);
}

void BuildingModeModel::Upgrade() {
    BuildingEntity* piece = CursorPiece();
    if (piece == nullptr) return;
    _upgrade.Upgrade(*piece);
    piece->isBurstParticles(true);
    // Fired after the upgrade, so the description is refreshed from the upgraded piece.
    _description.Refresh.Fire();
}

void ShowBuildingMessageLocalized(DuderoContext& dudero, const std::string& key) {
    if (DuderoEntity* element = GetEntityWithName(dudero, BuildingMessageElement)) element->ReplaceLocalizationKey(key);
}

// With Furniture as the filter, furniture is Normal, structures and stations are Inactive and
// walls are Cropped. A filter that is none of the three types makes all three Inactive.
void SetRepresentation(BuildingContext& context, EBuildingType filter) {
    if (!context.hasBuildingRepresentationMode()) return;
    auto& representations = context.buildingRepresentationMode().Representations;
    const auto shown = [filter](EBuildingType type) {
        return filter == type ? EBuildingRepresentationMode::Normal : EBuildingRepresentationMode::Inactive;
    };
    representations.Set(EBuildingType::Structure, shown(EBuildingType::Structure));
    representations.Set(EBuildingType::Station, shown(EBuildingType::Station));
    representations.Set(EBuildingType::Furniture, shown(EBuildingType::Furniture));
    // A copy, because the reference above points into the very component that is being replaced.
    const auto table = representations;
    context.ReplaceBuildingRepresentationMode(table, filter == EBuildingType::Structure
                                                         ? EBuildingWallRepresentationMode::Normal
                                                         : EBuildingWallRepresentationMode::Cropped);
}

void ResetRepresentation(BuildingContext& context) {
    if (!context.hasBuildingRepresentationMode()) return;
    auto& representations = context.buildingRepresentationMode().Representations;
    representations.Set(EBuildingType::Structure, EBuildingRepresentationMode::Normal);
    representations.Set(EBuildingType::Station, EBuildingRepresentationMode::Normal);
    representations.Set(EBuildingType::Furniture, EBuildingRepresentationMode::Normal);
    const auto table = representations;
    context.ReplaceBuildingRepresentationMode(table, EBuildingWallRepresentationMode::Normal);
}

// Compares mode, piece id and position with those of the last run and fires only on a difference,
// so an idle cursor costs no layout.
void RefreshContextPanelAfterChangeCursorSystem::Execute() {
    BuildingEntity* piece = _building.cursorEntity();
    const EBuildingMode mode = _building.hasBuildingMode() ? _building.buildingMode().Value : EBuildingMode::None;
    if (piece != nullptr) {
        const Platform::Vector3 position = piece->hasPosition() ? piece->position().Vector : Platform::Vector3{};
        const InstanceId id = piece->hasId() ? piece->id().Value : InstanceId::None();
        if (_had && _mode == mode && _piece == id && _position == position) return;
        _had = true;
        _mode = mode;
        _piece = id;
        _position = position;
    } else {
        // Without a cursor piece the menu is told once; after that, mode changes alone do not fire
        // until a piece is under the cursor again.
        if (!_had) return;
        _had = false;
        _mode = mode;
        _piece = InstanceId::None();
        _position = Platform::Vector3{};
    }
    _menu.RefreshLayout.Fire();
}

} // namespace Ecs::Building
