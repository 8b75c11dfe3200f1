/*
 * Drops path points that a straight walk can skip. Apply first tries the single line between the
 * ends, and if that is blocked it runs one to three passes, by Quality, of either the greedy or
 * the dynamic-programming search. Both searches test lines through Passes, which relies on the
 * flags FindOwnNodes set for the same point list at the start of that pass. Scratch lists are
 * shared and swapped with the path's list, so a pass must finish before another path is begun.
 */
#include "ai/navigation/RaycastPathModifier.h"

#include "platform/nav/NavPath.h"
#include "platform/nav/NavigationService.h"

#include <algorithm>
#include <utility>

namespace Ecs::Games::Agents {

namespace {

using Platform::Vector3;
namespace Nav = Platform::Nav;

// Vector equality of the game: squared distance below this.
constexpr float SamePointSquared = 1e-10f;
// Each segment of a repeated pass is cut into this many parts first.
constexpr std::int32_t SubdivisionParts = 3;

} // namespace

bool RaycastPathModifier::ValidateLine(const Nav::NodeHandle* nodeA, const Nav::NodeHandle* nodeB,
                                       const Vector3& pointA, const Vector3& pointB) {
    Nav::NavigationService* service = _active.Service();
    // With nothing to test against, the line counts as clear, as it does for an invalid node
    // below. Apply then reduces the path to its two ends.
    if (service == nullptr) return true;
    const Nav::NodeHandle a = nodeA ? *nodeA : service->GetNearest(pointA, Nav::NNConstraint::None()).node;
    const Nav::NodeHandle b = nodeB ? *nodeB : service->GetNearest(pointB, Nav::NNConstraint::None()).node;
    if (!service->IsValid(a) || !service->IsValid(b)) return true;
    // A line can't be cast from one graph into another, so such a pair counts as blocked.
    if (service->GraphOf(a) != service->GraphOf(b)) return false;
    // The service has navigation meshes only: every graph casts lines.
    return !service->Linecast(pointA, pointB, a);
}

void RaycastPathModifier::FindOwnNodes(const Nav::NavPath& path, const std::vector<Vector3>& points) {
    std::vector<std::uint8_t>& own = _buffers._ownNodes;
    // One flag per point is laid down before the early return, so OwnNode can index it for any
    // point of the pass.
    own.assign(points.size(), 0);
    const std::vector<Nav::NodeHandle>& nodes = path.path();
    Nav::NavigationService* service = _active.Service();
    // Point i can belong to node i only while the two lists are equally long. After points were
    // dropped or added the flags stay zero, and ValidateLine looks nodes up by position.
    if (points.size() != nodes.size() || service == nullptr) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<Vector3> position = service->Position(nodes[i]);
        // The limit of 1e-10 on the squared distance is a distance of 0.00001.
        own[i] = position && (points[i] - *position).SqrMagnitude() < SamePointSquared ? 1 : 0;
    }
}

const Nav::NodeHandle* RaycastPathModifier::OwnNode(const Nav::NavPath& path, std::size_t index) const {
    // The pointer leads into the path's node list, which the passes leave unchanged; null asks
    // ValidateLine to look the node up.
    return _buffers._ownNodes[index] != 0 ? &path.path()[index] : nullptr;
}

bool RaycastPathModifier::Passes(const Nav::NavPath& path, const std::vector<Vector3>& points, std::size_t from,
                                 std::size_t to) {
    return ValidateLine(OwnNode(path, from), OwnNode(path, to), points[from], points[to]);
}

void RaycastPathModifier::Apply(Nav::NavPath& path) {
    std::vector<Vector3>& points = path.vectorPath();
    // Nothing to shorten (and no ends to test) below two points.
    if (points.size() < 2) return;
    if (ValidateLine(nullptr, nullptr, points.front(), points.back())) {
        // The ends are copied because clear would end the life of the points a reference named.
        const Vector3 first = points.front();
        const Vector3 last = points.back();
        points.clear();
        points.push_back(first);
        points.push_back(last);
        return;
    }
    const std::int32_t iterations = IterationsByQuality[static_cast<std::size_t>(Quality)];
    std::vector<Vector3>& buffer = _buffers._buffer;
    for (std::int32_t it = 0; it < iterations; ++it) {
        // A later pass cuts the segments, which offers new places to turn, and reverses the list,
        // so the search starts from the other end.
        if (it != 0) {
            Nav::NavigationService::Subdivide(points, buffer, SubdivisionParts);
            std::swap(points, buffer);
            buffer.clear();
            std::reverse(points.begin(), points.end());
        }
        if (Quality == EQuality::High || Quality == EQuality::Highest) {
            ApplyDp(path, points);
        } else {
            ApplyGreedy(path, points);
        }
    }
    // There is one reversal fewer than there are passes. Two passes reverse once, which is undone
    // here; one or three leave the order right.
    if (iterations % 2 == 0) std::reverse(points.begin(), points.end());
}

std::vector<Vector3>& RaycastPathModifier::ApplyGreedy(Nav::NavPath& path, std::vector<Vector3>& points) {
    std::vector<Vector3>& buffer = _buffers._buffer;
    buffer.clear();
    FindOwnNodes(path, points);
    const std::size_t count = points.size();
    std::size_t i = 0;
    while (i < count) {
        buffer.push_back(points[i]);
        // Doubling, then halving: the farthest point seen from i in O(log n) line casts.
        std::size_t lo = 1;
        // With ten points, i at 0 and sight as far as point 5, offsets 2 and 4 pass and 8 fails;
        // halving tries 6, which fails, then 5, which passes, so the walk goes on from 5. The next
        // point is taken without a test, so i always advances.
        std::size_t hi = 2;
        while (true) {
            if (i + hi >= count) {
                // One past the last offset, so that halving can still reach the last point.
                hi = count - i;
                break;
            }
            if (!Passes(path, points, i, i + hi)) break;
            lo = hi;
            hi *= 2;
        }
        while (lo + 1 < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (Passes(path, points, i, i + mid)) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        i += lo;
    }
    std::swap(points, buffer);
    buffer.clear();
    return points;
}

std::vector<Vector3>& RaycastPathModifier::ApplyDp(Nav::NavPath& path, std::vector<Vector3>& points) {
    std::vector<float>& costs = _buffers._dpCosts;
    std::vector<std::int32_t>& parents = _buffers._dpParents;
    const std::size_t count = points.size();
    // Both arrays grow together, so testing the size of one is enough.
    if (costs.size() < count) {
        costs.resize(count);
        parents.resize(count);
    }
    // Point 0 keeps the cost -1, which shifts every total alike and leaves comparisons unchanged.
    // A parent of -1 marks a point not yet reached and also ends the walk back at point 0.
    std::fill(costs.begin(), costs.end(), -1.0f);
    std::fill(parents.begin(), parents.end(), -1);
    FindOwnNodes(path, points);
    for (std::size_t i = 0; i < count; ++i) {
        const float d = costs[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const float d2 = d + (points[j] - points[i]).Magnitude() + PointCost;
            // The cheap cost test comes before the line cast. A point skipped here isn't tested
            // for sight, so it doesn't end the scan either.
            if (parents[j] != -1 && d2 >= costs[j]) continue;
            // Neighbours always see each other; past the first blocked line, nothing farther is tried.
            if (j != i + 1 && !Passes(path, points, i, j)) break;
            costs[j] = d2;
            parents[j] = static_cast<std::int32_t>(i);
        }
    }
    std::vector<Vector3>& buffer = _buffers._buffer;
    buffer.clear();
    if (count != 0) {
        // Follows the parents from the last point to the first, which yields the route backwards;
        // the reversal below restores its order.
        for (std::int32_t k = static_cast<std::int32_t>(count - 1); k != -1; k = parents[static_cast<std::size_t>(k)]) {
            buffer.push_back(points[static_cast<std::size_t>(k)]);
        }
    }
    std::reverse(buffer.begin(), buffer.end());
    std::swap(points, buffer);
    buffer.clear();
    return points;
}

} // namespace Ecs::Games::Agents
