#pragma once

// Where pieces stand: their world boxes, the placement octree they are kept in, the placement rules
// tested through it, the support graph of what rests on what, the probes that drop a piece onto
// what lies below it, and the snapping of the cursor piece to its grid or wall slot.
//
// Every operation uses the octree's shared working lists: main thread only, not reentrant.

#include "ecs/Building/BuildingFwd.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BoundsMaskExpressionNode.h"
#include "world/building/keys/BuildingReferences.h"
#include "world/building/placement/BoundsExtensions.h"

#include <memory>
#include <vector>

namespace Ecs::Building {

class OctreeExtensions {
public:
    static constexpr int GuardSteps = 100;
    static constexpr float DownProbeDistance = 3.0f;

    // Gives the holder (the mode entity) the placement octree; the octree lets go of every piece it
    // still holds when the holder is destroyed, so the scene's entities can all be taken apart.
    static BuildingOctree& AddOctree(BuildingEntity& holder, std::shared_ptr<BuildingOctree> octree);
    // The placement octree of the context; throws when the building world has none yet.
    static BuildingOctree& OctreeOf(BuildingContext& context);

    // The piece's frame: at its Position (or the given one), turned by its Rotation (or the given angle).
    static PieceFrame GetMatrix(BuildingEntity& piece);
    static PieceFrame GetMatrix(BuildingEntity& piece, const Platform::Vector3& position);
    static PieceFrame GetMatrix(const Platform::Vector3& position, float angle);

    // The piece's world box, where it stands or at another place and angle.
    static Platform::Bounds GetBounds(BuildingEntity& piece);
    static Platform::Bounds GetBounds(BuildingEntity& piece, const Platform::Vector3& position, float angle);
    // Whether the ray meets the piece's world box.
    static bool IsIntersect(BuildingEntity& piece, const Platform::Ray& ray);

    // Adds the piece under its world box and retains it with the octree as owner; the reverse.
    static void AddAndRetain(BuildingOctree& octree, BuildingEntity& piece);
    static void RemoveAndRelease(BuildingOctree& octree, BuildingEntity& piece);
    // Takes the piece out and adds it again under its current world box.
    static void RefreshBounds(BuildingOctree& octree, BuildingEntity& piece);

    // Membership plus the support graph (Children and WallSupport).
    static void AddToWorld(BuildingContext& context, BuildingEntity& piece);
    static void RemoveFromWorld(BuildingContext& context, BuildingEntity& piece);

    // One rule in the frame: Any / every box finds a piece of its kind, turned round by Invert.
    static bool TestMask(BuildingOctree& octree, const BoundsMaskExpressionNode& node, const PieceFrame& frame);
    // May the piece stand where it is: its box is free, and one of its rules holds.
    static bool CheckCollision(BuildingOctree& octree, BuildingEntity& piece);
    // Appends, once each, the pieces of the looked-for kind under the rule boxes (Any and Invert ignored).
    static void GetAllCollisionsWithMask(BuildingOctree& octree, BuildingEntity& piece,
                                         std::vector<BuildingEntity*>& result);
    static void GetAllCollisionsWithMask(BuildingOctree& octree, BuildingEntity& piece,
                                         const std::vector<BoundsMaskExpressionNode>& nodes,
                                         std::vector<BuildingEntity*>& result);
    // A wall's one or two supports, the piece being edited left out; none or three or more throws.
    static void RefreshWallSupport(BuildingOctree& octree, BuildingEntity& piece);

    // From one unit behind the position along the direction, the nearest box within the distance:
    // the point on the ray at that box's face less its surface offset; no hit gives the position.
    static Platform::Vector3 Raycast(BuildingOctree& octree, const Platform::Vector3& position,
                                     const Platform::Vector3& direction, float maxDistance);
    // The highest of the position's height and the downward probes from the rule boxes' centres.
    static float RaycastAllMaskDownwards(BuildingContext& context, BuildingEntity& piece,
                                         const Platform::Vector3& position);

    // Snaps the cursor piece in place by its mount type; always false.
    static bool TryRoundPosition(BuildingContext& context, BuildingEntity& piece);
    // The snapped place for a candidate position, the piece left as it is.
    static Platform::Vector3 GetRoundPosition(BuildingContext& context, BuildingEntity& piece,
                                              const Platform::Vector3& position);

private:
    static void PlatformMountRoundPosition(BuildingContext& context, BuildingEntity& piece);
    static void WallMountRoundPosition(BuildingContext& context, BuildingEntity& piece);
    static Platform::Vector3 WallMountCandidate(BuildingContext& context, BuildingEntity& piece,
                                                const Platform::Vector3& position);
    static void WriteWallSlot(BuildingEntity& piece, const Platform::Vector3& slot);
};

} // namespace Ecs::Building
