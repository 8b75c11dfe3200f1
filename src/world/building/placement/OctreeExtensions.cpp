/*
 * Keeps building pieces in the placement octree, works out what each one touches or rests on, and
 * snaps a moving piece to its grid. A piece's own box and the boxes of its rules go into the world
 * through the same PieceFrame, so both follow its position and angle. AddToWorld and
 * RemoveFromWorld use the rule boxes to maintain the Children of supports and the WallSupport of
 * walls. The box and ray queries overwrite the octree's Buffer, while Temporary, WallSupport,
 * Stack, Processed and Ids hold results across such queries, so a nested call must not touch a
 * list its caller is still walking.
 */
#include "world/building/placement/OctreeExtensions.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingConstruction.h"
#include "world/building/keys/EMountType.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Ecs::Building {

namespace {

// Faces that touch count as meeting; a height the drop found in float arithmetic may leave a
// rounding's gap between a foot and the face it rests on, which this much reach closes.
constexpr float TouchReach = 1e-4f;

// Extents are half sizes, so the box grows by TouchReach on each side: a foot at 2.00005 still
// meets a face at 2.0. The box is taken by value, which leaves the caller's rule as it was.
Platform::Bounds Reaching(Platform::Bounds box) {
    box.extents = box.extents + Platform::Vector3{TouchReach, TouchReach, TouchReach};
    return box;
}

using Platform::Vector3;

float SquaredDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Cuts toward zero on all three axes, the height included: 2.7 becomes 2 and -2.7 becomes -2.
Vector3 Truncate(const Vector3& v) { return {std::trunc(v.x), std::trunc(v.y), std::trunc(v.z)}; }

bool Holds(const std::vector<BuildingEntity*>& list, const BuildingEntity* piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}

// Static, so that RulesOf can return a reference that stays valid when a piece has no rules of its
// own.
const std::vector<BoundsMaskExpressionNode>& NoNodes() {
    static const std::vector<BoundsMaskExpressionNode> none;
    return none;
}

const std::vector<BoundsMaskExpressionNode>& RulesOf(BuildingEntity& piece) {
    if (!piece.hasBoundsMask() || !piece.boundsMask().Array) return NoNodes();
    return *piece.boundsMask().Array;
}

float AngleOf(BuildingEntity& piece) { return piece.hasRotation() ? piece.rotation().Angle : 0.0f; }

Vector3 PositionOf(BuildingEntity& piece) { return piece.hasPosition() ? piece.position().Vector : Vector3{}; }

InstanceId IdOf(BuildingEntity& piece) { return piece.hasId() ? piece.id().Value : InstanceId::None(); }

bool IsConstruction(BuildingEntity& piece, EBuildingConstruction construction) {
    return piece.hasBuildingConstruction() && piece.buildingConstruction().Value == construction;
}

// A missing mount and a value other than Platform or Wall both throw, so callers may treat "not
// Platform" as Wall.
EMountType MountOf(BuildingEntity& piece) {
    if (!piece.hasMountType())
        throw Platform::Exception("[OctreeExtensions] Mount type out of range: " + piece.ToString() + " has none");
    const EMountType mount = piece.mountType().Value;
    if (mount != EMountType::Platform && mount != EMountType::Wall)
        throw Platform::Exception("[OctreeExtensions] Mount type out of range: " +
                                  std::to_string(static_cast<int>(mount)));
    return mount;
}

EGridSize Horizontal(BuildingEntity& piece) {
    return piece.hasGridSize() ? piece.gridSize().Horizontal : EGridSize::Normal;
}

EGridSize Vertical(BuildingEntity& piece) {
    return piece.hasGridSize() ? piece.gridSize().Vertical : EGridSize::Normal;
}

} // namespace

// Returns a reference taken before the pointer is moved into the component, because the argument
// is empty after that move.
BuildingOctree& OctreeExtensions::AddOctree(BuildingEntity& holder, std::shared_ptr<BuildingOctree> octree) {
    if (!octree) throw Platform::Exception("[OctreeExtensions] No octree given for " + holder.ToString());
    BuildingOctree& added = *octree;
    // The subscription holds the octree weakly, so it does not prolong the octree's life; if the
    // octree is already gone when the holder is destroyed, the handler does nothing.
    const std::weak_ptr<BuildingOctree> weak = octree;
    holder.AddOctree(std::move(octree));
    holder.OnDestroyEntity().Subscribe([weak](Platform::Ecs::Entity*) {
        if (const std::shared_ptr<BuildingOctree> held = weak.lock()) held->ReleaseAll();
    });
    return added;
}

BuildingOctree& OctreeExtensions::OctreeOf(BuildingContext& context) {
    if (!context.hasOctree() || !context.octree().Reference)
        throw Platform::Exception("[OctreeExtensions] The building world has no placement octree yet",
                                  "InitializeBuildingSystem makes it when the scene's systems start.");
    return *context.octree().Reference;
}

PieceFrame OctreeExtensions::GetMatrix(BuildingEntity& piece) { return {PositionOf(piece), AngleOf(piece)}; }

PieceFrame OctreeExtensions::GetMatrix(BuildingEntity& piece, const Vector3& position) {
    return {position, AngleOf(piece)};
}

PieceFrame OctreeExtensions::GetMatrix(const Vector3& position, float angle) { return {position, angle}; }

// A piece without Bounds is given a default box, still placed by its position and angle, so
// callers need no check of their own.
Platform::Bounds OctreeExtensions::GetBounds(BuildingEntity& piece) {
    const Platform::Bounds local = piece.hasBounds() ? piece.bounds().Value : Platform::Bounds{};
    return BoundsExtensions::Multiply(local, GetMatrix(piece));
}

Platform::Bounds OctreeExtensions::GetBounds(BuildingEntity& piece, const Vector3& position, float angle) {
    const Platform::Bounds local = piece.hasBounds() ? piece.bounds().Value : Platform::Bounds{};
    return BoundsExtensions::Multiply(local, GetMatrix(position, angle));
}

bool OctreeExtensions::IsIntersect(BuildingEntity& piece, const Platform::Ray& ray) {
    float distance = 0.0f;
    return GetBounds(piece).IntersectRay(ray, distance);
}

// The octree holds one retain for a piece it contains. This method does not look whether the piece
// is already there; RefreshBounds does, and is the one to use when that is not known.
void OctreeExtensions::AddAndRetain(BuildingOctree& octree, BuildingEntity& piece) {
    octree.Add(&piece, GetBounds(piece));
    octree.Retain(piece);
}

void OctreeExtensions::RemoveAndRelease(BuildingOctree& octree, BuildingEntity& piece) {
    // Released only when something was really removed, so a second call for the same piece does
    // not give up a retain the octree no longer has.
    if (octree.Remove(&piece)) octree.Release(piece);
}

void OctreeExtensions::RefreshBounds(BuildingOctree& octree, BuildingEntity& piece) {
    if (octree.Contains(&piece)) {
        // Moving leaves the retain alone, as the octree goes on owning the same piece.
        octree.Move(&piece, GetBounds(piece));
    } else {
        AddAndRetain(octree, piece);
    }
}

bool OctreeExtensions::TestMask(BuildingOctree& octree, const BoundsMaskExpressionNode& node, const PieceFrame& frame) {
    // An "every box" rule starts true and falls at the first box that finds nothing; an Any rule
    // starts false and rises at the first box that finds its kind. A rule with no boxes is false
    // in both cases, which Invert then turns into true.
    bool value = !node.Any && !node.Mask.empty();
    for (const BoundsMask& box : node.Mask) {
        octree.Buffer.clear();
        octree.GetColliding(Reaching(BoundsExtensions::Multiply(box.Bounds, frame)), octree.Buffer);
        bool satisfied = false;
        for (BuildingEntity* found : octree.Buffer) {
            // Meeting some piece is not enough: its ground mask must equal the one the box asks
            // for, and a piece without a ground mask never satisfies a box.
            if (found->hasGroundMask() && found->groundMask().Value == box.Mask) {
                satisfied = true;
                break;
            }
        }
        if (node.Any && satisfied) {
            value = true;
            break;
        }
        if (!node.Any && !satisfied) {
            value = false;
            break;
        }
    }
    octree.Buffer.clear();
    return node.Invert ? !value : value;
}

bool OctreeExtensions::CheckCollision(BuildingOctree& octree, BuildingEntity& piece) {
    // The piece's own box is tested without the extra reach of the rule boxes. The test is not
    // told which piece is asking, so it is meant for a piece that is not itself in the octree.
    if (octree.IsColliding(GetBounds(piece))) return false;
    const std::vector<BoundsMaskExpressionNode>& rules = RulesOf(piece);
    // A piece with no rules may stand nowhere: it is refused and logged.
    if (rules.empty()) {
        D::Error("[Collision.NoMask]", "NO MASK");
        return false;
    }
    const PieceFrame frame = GetMatrix(piece);
    // The rules are alternatives, and the first that holds decides; only the boxes inside one rule
    // can be required together.
    for (const BoundsMaskExpressionNode& node : rules)
        if (TestMask(octree, node, frame)) return true;
    return false;
}

void OctreeExtensions::GetAllCollisionsWithMask(BuildingOctree& octree, BuildingEntity& piece,
                                                std::vector<BuildingEntity*>& result) {
    GetAllCollisionsWithMask(octree, piece, RulesOf(piece), result);
}

// Adds to what the result already holds, and the duplicate check covers those earlier entries too.
// The result must not be the octree's Buffer, which is cleared for each box.
void OctreeExtensions::GetAllCollisionsWithMask(BuildingOctree& octree, BuildingEntity& piece,
                                                const std::vector<BoundsMaskExpressionNode>& nodes,
                                                std::vector<BuildingEntity*>& result) {
    const PieceFrame frame = GetMatrix(piece);
    for (const BoundsMaskExpressionNode& node : nodes) {
        for (const BoundsMask& box : node.Mask) {
            octree.Buffer.clear();
            octree.GetColliding(Reaching(BoundsExtensions::Multiply(box.Bounds, frame)), octree.Buffer);
            for (BuildingEntity* found : octree.Buffer) {
                if (found->hasGroundMask() && found->groundMask().Value == box.Mask && !Holds(result, found))
                    result.push_back(found);
            }
        }
    }
    octree.Buffer.clear();
}

// Does nothing for a piece that is not a wall, so callers pass any piece without checking. It
// collects into WallSupport instead of Temporary because AddToWorld calls it while walking
// Temporary.
void OctreeExtensions::RefreshWallSupport(BuildingOctree& octree, BuildingEntity& piece) {
    if (!IsConstruction(piece, EBuildingConstruction::Wall)) return;
    std::vector<BuildingEntity*>& supports = octree.WallSupport;
    supports.clear();
    GetAllCollisionsWithMask(octree, piece, supports);
    // Done before the count, so a wall on two platforms and a cursor piece has two supports and
    // not three.
    std::erase_if(supports, [](BuildingEntity* support) { return support->hasCursor(); });
    const std::size_t count = supports.size();
    if (count == 0 || count > 2) {
        // Emptied before the throw so that no piece pointers stay behind in the shared list.
        supports.clear();
        throw Platform::Exception("Strange things!");
    }
    const InstanceId a = IdOf(*supports[0]);
    // A wall on a single support gets None as its second id, so readers of WallSupport must expect
    // it.
    const InstanceId b = count == 2 ? IdOf(*supports[1]) : InstanceId::None();
    supports.clear();
    piece.ReplaceWallSupport(a, b);
}

// Walks down from the new piece: each piece taken from the stack is entered as a child of what its
// rule boxes touch, and each support that gained a child is then walked in turn. For a wall W put
// on a floor F that the ground already lists, F gains W and is pushed, the ground already has F,
// and the walk ends after two steps.
void OctreeExtensions::AddToWorld(BuildingContext& context, BuildingEntity& piece) {
    BuildingOctree& octree = OctreeOf(context);
    AddAndRetain(octree, piece);
    octree.Stack.clear();
    octree.Stack.push_back(&piece);
    int taken = 0;
    // The step limit ends the walk even if the links between pieces never settle.
    while (!octree.Stack.empty() && taken < GuardSteps) {
        BuildingEntity* top = octree.Stack.back();
        octree.Stack.pop_back();
        ++taken;
        octree.Processed.push_back(top);
        octree.Temporary.clear();
        GetAllCollisionsWithMask(octree, *top, octree.Temporary);
        const InstanceId topId = IdOf(*top);
        for (std::size_t i = 0; i < octree.Temporary.size(); ++i) {
            BuildingEntity* support = octree.Temporary[i];
            std::vector<InstanceId>& children = octree.Ids;
            children.clear();
            if (support->hasChildren())
                children.assign(support->children().List.begin(), support->children().List.end());
            // A link that already exists is not followed further, which is what normally ends the
            // walk early.
            if (std::find(children.begin(), children.end(), topId) != children.end()) continue;
            children.push_back(topId);
            // The new list is built in Ids as a copy and then put in whole, so the support's own
            // list is not edited in place.
            support->ReplaceChildren(children);
            children.clear();
            RefreshWallSupport(octree, *support);
            // Pieces already walked are not pushed again, so two pieces that touch each other do
            // not keep the loop going.
            if (!Holds(octree.Processed, support)) octree.Stack.push_back(support);
        }
        octree.Temporary.clear();
    }
    if (taken >= GuardSteps)
        D::Error("[OctreeExtensions.AddToWorld]", "Guard variable has over 99 iterations, something fishy going here.",
                 piece.ToString());
    octree.Processed.clear();
    octree.Stack.clear();
    // The walk refreshes only supports, so the new piece, if it is a wall, gets its own supports
    // here.
    RefreshWallSupport(octree, piece);
    // A platform can also arrive beside or under walls that already stand. Its additional mask
    // finds them; each then recomputes its supports, now with this platform in the octree, and
    // becomes the platform's child.
    if (IsConstruction(piece, EBuildingConstruction::Platform)) {
        octree.Temporary.clear();
        if (piece.hasAdditionalMask() && piece.additionalMask().Array)
            GetAllCollisionsWithMask(octree, piece, *piece.additionalMask().Array, octree.Temporary);
        // The component has to exist before the loop, which appends to its list directly.
        if (!octree.Temporary.empty() && !piece.hasChildren()) piece.AddChildren(std::vector<InstanceId>{});
        for (std::size_t i = 0; i < octree.Temporary.size(); ++i) {
            BuildingEntity* wall = octree.Temporary[i];
            RefreshWallSupport(octree, *wall);
            piece.children().List.push_back(IdOf(*wall));
        }
        octree.Temporary.clear();
    }
}

void OctreeExtensions::RemoveFromWorld(BuildingContext& context, BuildingEntity& piece) {
    BuildingOctree& octree = OctreeOf(context);
    // Out of the octree first, so that the walls refreshed below no longer count this piece among
    // their supports.
    RemoveAndRelease(octree, piece);
    const InstanceId id = IdOf(piece);
    octree.Temporary.clear();
    // Supports are found from where the piece stands now, so it has to be removed before its
    // position or rotation changes; otherwise the old supports keep its id among their children.
    GetAllCollisionsWithMask(octree, piece, octree.Temporary);
    for (BuildingEntity* support : octree.Temporary) {
        if (!support->hasChildren()) continue;
        std::vector<InstanceId>& children = octree.Ids;
        children.assign(support->children().List.begin(), support->children().List.end());
        std::erase(children, id);
        support->ReplaceChildren(children);
        children.clear();
    }
    octree.Temporary.clear();
    if (!piece.hasChildren()) return;
    if (IsConstruction(piece, EBuildingConstruction::Platform)) {
        // Refreshing a wall reads no children list, so the platform's own is walked as it stands.
        for (const InstanceId& childId : piece.children().List) {
            // A child taken apart meanwhile has nothing left to refresh.
            BuildingEntity* child = GetEntityWithId(context, childId);
            if (child != nullptr) RefreshWallSupport(octree, *child);
        }
    }
    // The links go in both directions: the supports dropped this piece above, and here it drops
    // its own children.
    piece.children().List.clear();
}

Vector3 OctreeExtensions::Raycast(BuildingOctree& octree, const Vector3& position, const Vector3& direction,
                                  float maxDistance) {
    // The ray starts one direction vector back, so a face exactly at the position is still met.
    // With the position at height 5 and the direction down, it starts at 6; a face at 4 gives
    // distance 2, and a surface offset of 0.5 shortens that to 1.5, so the result is 4.5.
    const Platform::Ray ray{position - direction, direction};
    octree.Buffer.clear();
    octree.Distances.clear();
    octree.GetColliding(ray, maxDistance, octree.Buffer, octree.Distances);
    if (octree.Buffer.empty()) {
        octree.Distances.clear();
        return position;
    }
    std::size_t nearest = 0;
    // Buffer and Distances run in parallel, so the index of the smallest distance is also the
    // index of the piece hit.
    for (std::size_t i = 1; i < octree.Distances.size(); ++i)
        if (octree.Distances[i] < octree.Distances[nearest]) nearest = i;
    BuildingEntity* hit = octree.Buffer[nearest];
    const float distance = std::fabs(octree.Distances[nearest]);
    octree.Buffer.clear();
    octree.Distances.clear();
    const float offset = hit->hasSurfaceOffset() ? hit->surfaceOffset().Value : 0.0f;
    return ray.GetPoint(distance - offset);
}

float OctreeExtensions::RaycastAllMaskDownwards(BuildingContext& context, BuildingEntity& piece,
                                                const Vector3& position) {
    const std::vector<BoundsMaskExpressionNode>& rules = RulesOf(piece);
    // Starting from the given height means the probes can raise the piece but never lower it; with
    // no rules the height comes back unchanged.
    float height = position.y;
    if (rules.empty()) return height;
    BuildingOctree& octree = OctreeOf(context);
    const PieceFrame frame = GetMatrix(piece, position);
    for (const BoundsMaskExpressionNode& node : rules) {
        for (const BoundsMask& box : node.Mask) {
            const Vector3 start = frame.MultiplyPoint(box.Bounds.center);
            // The one unit of run-up counts toward the probe distance: from a box centre at height
            // 5 the ray starts at 6 and ends at 3. A probe that meets nothing returns its own
            // start, so the centre's height then enters the maximum.
            height = std::max(height, Raycast(octree, start, {0.0f, -1.0f, 0.0f}, DownProbeDistance).y);
        }
    }
    return height;
}

void OctreeExtensions::WriteWallSlot(BuildingEntity& piece, const Vector3& slot) {
    const float angle = BoundsExtensions::GetOrientationAngle(slot);
    // The limit is on the squared distance, so 0.01 means a tenth of a unit. A piece already in
    // its slot and turned the right way is not written again.
    if (SquaredDistance(PositionOf(piece), slot) < 0.01f && std::fabs(AngleOf(piece) - angle) < 0.1f) return;
    piece.ReplaceRotation(angle);
    piece.ReplaceCursor(slot);
}

void OctreeExtensions::PlatformMountRoundPosition(BuildingContext& context, BuildingEntity& piece) {
    if (!piece.hasCursor()) return;
    const Vector3 before = PositionOf(piece);
    if (Horizontal(piece) == EGridSize::Wall) {
        Vector3 cell = Truncate(BoundsExtensions::RoundXZ(before, 1.0f));
        if (!BoundsExtensions::IsWall(cell)) cell = BoundsExtensions::ToWall(cell);
        // The rotation is settled before the height, because the downward probes place the rule
        // boxes by the piece's current angle.
        WriteWallSlot(piece, cell);
    } else {
        piece.ReplaceCursor(BoundsExtensions::RoundXZ(Horizontal(piece), before));
    }
    const Vector3 cursor = piece.cursor().Position;
    // A piece with the raycast offset takes its height from what lies below it; the others round
    // it to their vertical grid step.
    const Vector3 result = piece.isRaycastOffset()
                               ? Vector3{cursor.x, RaycastAllMaskDownwards(context, piece, cursor), cursor.z}
                               : BoundsExtensions::RoundY(Vertical(piece), cursor);
    // Position is written only for a move of at least a tenth of a unit, which keeps a resting
    // piece from being rewritten for rounding noise.
    if (SquaredDistance(before, result) >= 0.01f) {
        piece.ReplaceCursor(result);
        piece.ReplacePosition(result);
    }
}

Vector3 OctreeExtensions::WallMountCandidate(BuildingContext& context, BuildingEntity& piece, const Vector3& position) {
    const float step = BoundsExtensions::GetFloat(Horizontal(piece));
    const Vector3 rounded = BoundsExtensions::RoundY(Vertical(piece), BoundsExtensions::RoundXZ(position, step));
    // Looks along negative X for the wall to hang on. With a step of 1 the ray runs from x + 1 to
    // x - 3; if it meets nothing, the rounded place itself is the candidate.
    return Raycast(OctreeOf(context), rounded, {-1.0f, 0.0f, 0.0f}, 4.0f * step);
}

void OctreeExtensions::WallMountRoundPosition(BuildingContext& context, BuildingEntity& piece) {
    const Vector3 before = PositionOf(piece);
    const Vector3 result = WallMountCandidate(context, piece, before);
    piece.ReplaceCursor(result);
    if (!(result == before)) piece.ReplacePosition(result);
}

bool OctreeExtensions::TryRoundPosition(BuildingContext& context, BuildingEntity& piece) {
    if (MountOf(piece) == EMountType::Platform) {
        PlatformMountRoundPosition(context, piece);
    } else {
        WallMountRoundPosition(context, piece);
    }
    return false;
}

// Only reads the piece, so its cursor, position and rotation stay as they are; the probes use its
// present angle even when another slot would turn it.
Vector3 OctreeExtensions::GetRoundPosition(BuildingContext& context, BuildingEntity& piece, const Vector3& position) {
    if (MountOf(piece) == EMountType::Wall) return WallMountCandidate(context, piece, position);
    Vector3 rounded;
    if (Horizontal(piece) == EGridSize::Wall) {
        rounded = BoundsExtensions::RoundXZ(position, 1.0f);
        // A cell that is no wall slot is returned at once, its height neither rounded nor probed.
        if (!BoundsExtensions::IsWall(Truncate(rounded))) return rounded;
    } else {
        rounded = BoundsExtensions::RoundXZ(Horizontal(piece), position);
    }
    if (!piece.isRaycastOffset()) return BoundsExtensions::RoundY(Vertical(piece), rounded);
    return {rounded.x, RaycastAllMaskDownwards(context, piece, rounded), rounded.z};
}

} // namespace Ecs::Building
