/*
 * Turns touch positions into selecting a piece of the base and moving the one under the cursor.
 * Selecting casts a ray through the octree, filters the hits by the current tab and passes the
 * nearest, or a child of it, to _mode. MoveBuilding jumps to the touched point and DragBuilding
 * goes a step at a time; both snap the point to the grid and end in CheckCollisionAfterChanged,
 * which alone writes to the cursor entity. They share _lastPosition, the reference point for the
 * next touch, and _cursorPosition, the last snapped place asked for.
 */
#include "world/building/ui/BuildingTouchPanelModel.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/math/Mathf.h"
#include "services/logging/D.h"
#include "ui/controls/TouchController.h"
#include "world/building/keys/EBuildingFailingReason.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/placement/BoundsExtensions.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/map/camera/BuildingCameraModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Ecs::Building::Ui {

using ::Ui::Hud::TouchEvent;

// _distances is a member reused by each selection; 8 is its starting capacity, not a limit on
// hits.
BuildingTouchPanelModel::BuildingTouchPanelModel(const BuildingTouchPanelModelNeeds& needs) : Keeps(needs) {
    _distances.reserve(8);
}

void BuildingTouchPanelModel::Play(const char* sound) {
    Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), ::Audio::SoundId(sound), Ecs::Sound::ESoundType::Sound,
                                             0.0f);
}

bool BuildingTouchPanelModel::IsCursorUnderTouch(const TouchEvent& touch) {
    BuildingEntity* cursor = _building.cursorEntity();
    if (cursor == nullptr) return false;
    return OctreeExtensions::IsIntersect(*cursor, _camera.RayToWorld(touch.Position));
}

// Only stores the anchor; choosing a piece is left to SelectBuilding.
void BuildingTouchPanelModel::OnClick(const TouchEvent& touch) { _touches.PutAnchor(touch); }

void BuildingTouchPanelModel::SelectBuilding(const TouchEvent& touch) {
    BuildingPooledList::Scope hits(BuildingPooledList::Spawn());
    std::vector<BuildingEntity*>& list = hits.List();
    const EBuildingType tab = _filter.CurrentBuildType();
    // Fills list and _distances in parallel: entry i of one belongs to entry i of the other, and
    // the loop below must keep it so.
    OctreeExtensions::OctreeOf(_building).GetColliding(_camera.RayToWorld(touch.Position), SelectDistance, list,
                                                       _distances);
    // The ground spans the whole base: one hit is a tap on bare ground.
    if (list.size() < 2) {
        _distances.clear();
        return;
    }
    float best = NoHitDistance;
    std::size_t bestIndex = 0;
    bool found = false;
    // There is no increment here, because erasing moves the next hit into slot i, which must then
    // be looked at too.
    for (std::size_t i = 0; i < list.size();) {
        BuildingEntity& piece = *list[i];
        // Fixed pieces (no type) always stay; pieces of another tab go.
        if (piece.hasBuildingType() && piece.buildingType().Value != tab) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Without this second erase, every later piece would be judged by its neighbour's
            // distance.
            _distances.erase(_distances.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Not greater: of equal distances the later hit wins.
        if (_distances[i] <= best) {
            best = _distances[i];
            // Stays valid through later erasures, since they happen only at higher indices.
            // Distances 12, 7, 7 give index 2.
            bestIndex = i;
            found = true;
        }
        ++i;
    }
    _distances.clear();
    // The list is empty when the tab filter removed every hit; found stays false when no distance
    // left was within NoHitDistance.
    if (list.empty() || !found) return;
    // Gets the filtered list, so a child of another tab cannot be chosen. On the Structure tab no
    // child qualifies, and the nearest piece itself is taken.
    BuildingEntity& chosen = FindForChildren(list, *list[bestIndex], ChildDepth);
    if (_mode.SelectBuilding(chosen)) Play(SelectSound);
}

// Descends from a piece to the first of its children that the ray also hit, in the order of the
// children list and not by distance, and repeats from there. The guard bounds the recursion even
// if children refer back to each other: starting at 2, it goes down at most two levels, then logs
// and returns the piece reached.
BuildingEntity& BuildingTouchPanelModel::FindForChildren(const std::vector<BuildingEntity*>& hits,
                                                         BuildingEntity& piece, int guard) {
    if (guard < 1) {
        D::Error(GuardTag, piece.hasName() ? piece.name().Value : std::string());
        return piece;
    }
    if (!piece.hasChildren()) return piece;
    for (const InstanceId& id : piece.children().List) {
        // A child taken out of the base since leaves its id behind: skipped.
        BuildingEntity* child = ::GetEntityWithId(_building, id);
        if (child == nullptr || !child->hasBuildingType() || child->buildingType().Value == EBuildingType::Structure)
            continue;
        if (std::find(hits.begin(), hits.end(), child) == hits.end()) continue;
        return FindForChildren(hits, *child, guard - 1);
    }
    return piece;
}

void BuildingTouchPanelModel::MoveBuilding(const TouchEvent& touch, bool silence) {
    const Platform::Vector3 world = _camera.ToWorld(touch.Position, 0.0f);
    BuildingEntity* cursor = _building.cursorEntity();
    if ((world - _lastPosition).SqrMagnitude() < SamePointSqrDistance || cursor == nullptr) return;
    // silence covers the move sound only; a piece that can't be moved gives the error sound either
    // way.
    if (!cursor->isDisplaceable()) {
        Play(ErrorSound);
        return;
    }
    // Keeps the clamped but unsnapped point; only _cursorPosition is rounded to the grid.
    _lastPosition = Clamp(world);
    _cursorPosition = OctreeExtensions::GetRoundPosition(_building, *cursor, _lastPosition);
    CheckCollisionAfterChanged(_cursorPosition);
    if (!silence) Play(MoveSound);
}

void BuildingTouchPanelModel::DragBuilding(const TouchEvent& touch, bool silence) {
    const Platform::Vector3 world = _camera.ToWorld(touch.Position, 0.0f);
    BuildingEntity* cursor = _building.cursorEntity();
    if ((world - _lastPosition).SqrMagnitude() < SamePointSqrDistance || cursor == nullptr || !cursor->isDisplaceable())
        return;
    const float grid = cursor->hasGridSize() ? BoundsExtensions::GetFloat(cursor->gridSize().Horizontal) : 1.0f;
    // A piece without a grid size counts as 1; coarse grids are cut to MaxDragStep.
    const float step = std::min(grid, MaxDragStep);
    const Platform::Vector3 toFinger = world - _lastPosition;
    // Below a step the point stays where it was, so small movements add up.
    if (toFinger.Magnitude() < step) return;
    const Platform::Vector3 was = cursor->hasPosition() ? cursor->position().Vector : Platform::Vector3{};
    // Goes one step towards the finger however far it is. With a step of 1, a last point at x 0
    // and a finger at x 3, the candidate is x 1, while _lastPosition becomes 3.
    const Platform::Vector3 candidate = Clamp(_lastPosition + toFinger.Normalized() * step);
    _cursorPosition = OctreeExtensions::GetRoundPosition(_building, *cursor, candidate);
    _lastPosition = world;
    CheckCollisionAfterChanged(_cursorPosition);
    // was had to be read before the check replaced the position. A step that rounds back to the
    // same place stays silent.
    if ((_cursorPosition - was).SqrMagnitude() > 0.0f && !silence) Play(MoveSound);
}

// The limit is two-dimensional, so its y bounds the world's z, and height passes through. Limits
// of -20 and 20 with an indent of 2 would allow -18 to 18. Without a settings entity nothing is
// limited.
Platform::Vector3 BuildingTouchPanelModel::Clamp(const Platform::Vector3& position) {
    const BuildingEntity* settings = _building.buildingSettingsEntity();
    if (settings == nullptr) return position;
    const CameraLimit& limit = settings->buildingSettings().Value;
    return {Platform::Mathf::Clamp(position.x, limit.Minimum.x + LimitIndent, limit.Maximum.x - LimitIndent),
            position.y,
            Platform::Mathf::Clamp(position.z, limit.Minimum.y + LimitIndent, limit.Maximum.y - LimitIndent)};
}

void BuildingTouchPanelModel::CheckCollisionAfterChanged(const Platform::Vector3& position) {
    BuildingEntity* cursor = _building.cursorEntity();
    if (cursor == nullptr) return;
    const Platform::Vector3 standing = cursor->hasPosition() ? cursor->position().Vector : Platform::Vector3{};
    // A refused or nearly unchanged place leaves the entity as it was, so its collision result
    // isn't reset for nothing.
    if (!IsValidPosition(*cursor, position) || (standing - position).Magnitude() < SamePlaceDistance) return;
    cursor->ReplaceCursor(position);
    cursor->ReplacePosition(position);
    // The earlier result belonged to the old place, so it goes back to not checked yet.
    BuildingExtensions::SetCollisionFailingReason(*cursor, EBuildingFailingReason::FailedDueNotCheckedYet,
                                                  EGroundMask::Air);
    cursor->isCameraFocus(true);
    if (cursor->hasBuildingId())
        BuildingExtensions::StorePosition(_building, cursor->buildingId().Value, cursor->position().Vector,
                                          cursor->hasRotation() ? cursor->rotation().Angle : 0.0f);
}

// Only pieces on the Wall grid are tested here; for others any place passes.
bool BuildingTouchPanelModel::IsValidPosition(BuildingEntity& piece, const Platform::Vector3& position) {
    if (!piece.hasGridSize() || piece.gridSize().Horizontal != EGridSize::Wall) return true;
    const Platform::Vector3 rounded = BoundsExtensions::RoundXZ(EGridSize::Normal, position);
    // The casts cut towards zero, so 2.5 becomes 2 and -1.5 becomes -1. The cell decides only wall
    // and angle; the collision test uses the position as given.
    const Platform::Vector3 cell{static_cast<float>(static_cast<int>(rounded.x)),
                                 static_cast<float>(static_cast<int>(rounded.y)),
                                 static_cast<float>(static_cast<int>(rounded.z))};
    const float angle = BoundsExtensions::GetOrientationAngle(cell);
    return BoundsExtensions::IsWall(cell) &&
           CheckCollision(OctreeExtensions::OctreeOf(_building), piece, position, angle);
}

bool BuildingTouchPanelModel::CheckCollision(BuildingOctree& octree, BuildingEntity& piece,
                                             const Platform::Vector3& position, float angle) {
    // True means the place is free, the reverse of what IsColliding returns.
    return !octree.IsColliding(OctreeExtensions::GetBounds(piece, position, angle));
}

} // namespace Ecs::Building::Ui
