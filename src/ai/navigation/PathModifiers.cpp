/*
 * Reshapes the point list of a found path before a creature walks it. AgentPathModifier runs three
 * steps in turn on the same NavPath: line-of-sight shortcuts, pinned ends, then resampling and
 * smoothing. A step that needs a new list claims it from the service's pool, fills it and swaps it
 * into the path through Install, which releases the old one. The funnel modifier works the same
 * way but stands outside that chain.
 */
#include "ai/navigation/PathModifiers.h"

#include "platform/core/LogSink.h"
#include "platform/nav/ListPool.h"
#include "platform/nav/NavPath.h"
#include "platform/nav/NavigationService.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ecs::Games::Agents {

namespace {

using Platform::Vector3;
namespace Nav = Platform::Nav;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Puts result in the path's place and gives the old points' storage back to the pool with it.
void Install(Nav::ListPool& lists, Nav::NavPath& path, std::vector<Vector3>& result) {
    // The swap exchanges storage instead of copying points. Afterwards the caller's reference
    // names the old points, which go back to the pool, so it must not be read once Install
    // returns.
    std::swap(path.vectorPath(), result);
    [[maybe_unused]] const bool released = lists.Release(result);
}

} // namespace

// Fixed ends ------------------------------------------------------------------------------------

void FixStartAndEndPathModifier::Apply(Nav::NavPath& path) {
    std::vector<Vector3>& points = path.vectorPath();
    if (points.empty()) return;
    // A search within one polygon leaves one point, which would be both ends: pinning the end over
    // the start would leave a path that ends where it begins, and the creature would count itself
    // arrived without a step. The point is doubled so the path keeps both.
    if (points.size() == 1) points.push_back(points.front());
    Nav::NavigationService* service = _active.Service();
    // The start is pinned unconditionally, the end only for a reachable goal; otherwise the last
    // point stays where the search left it. A single point P with start S and reachable goal G
    // becomes [P, P], then [S, the mesh point closest to G].
    points.front() = path.originalStartPoint();
    if (_queries.AreDestinationReachable(service, path.originalStartPoint(), path.originalEndPoint())) {
        points.back() = _queries.ClosestPointOnNavmesh(service, path.originalEndPoint());
    }
}

// Smoothing -------------------------------------------------------------------------------------

void SimpleSmoothPathModifier::Apply(Nav::NavPath& path) {
    // A failed search holds no usable points.
    if (path.error()) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning, NullPathWarning);
        return;
    }
    Nav::NavigationService* service = _active.Service();
    // The list pool belongs to the service, so without one the path keeps its points as they are.
    if (service == nullptr) return;
    std::vector<Vector3>& points = path.vectorPath();
    std::vector<Vector3>& smoothed = SmoothSimple(service->Lists(), points);
    // With fewer than two points SmoothSimple returns the path's own list. Installing that would
    // release the list the path still holds.
    if (&smoothed != &points) Install(service->Lists(), path, smoothed);
}

// Works in two stages: it walks the line and drops a sample every SegmentLength, then relaxes the
// inner samples Iterations times.
std::vector<Vector3>& SimpleSmoothPathModifier::SmoothSimple(Nav::ListPool& lists, std::vector<Vector3>& points) {
    if (points.size() < 2) return points;
    // The floor keeps the sampling loop finite: a step of zero or less would never carry r past
    // the segment's length.
    SegmentLength = std::max(SegmentLength, MinSegmentLength);
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) total += (points[i + 1] - points[i]).Magnitude();
    const double estimate = total / static_cast<double>(SegmentLength);
    // Only a hint of room: a length that is no number reserves nothing extra.
    const std::size_t capacity =
        (std::isfinite(estimate) && estimate < 1e7) ? static_cast<std::size_t>(estimate) + 2 : 2;
    std::vector<Vector3>& result = lists.Claim(capacity);

    // r is the distance from the current segment's start to the next sample. The rest carries over
    // a corner, so spacing is measured along the whole line: two segments of length 3 at step 2
    // give samples at 0, 2 and 4, then the end at 6, and the corner at 3 is dropped.
    float r = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[i + 1];
        const float length = (b - a).Magnitude();
        // r is never negative here, so a zero-length segment between duplicate points skips the
        // loop and its division.
        while (length > r) {
            result.push_back(a + (b - a) * Clamp01(r / length));
            r += SegmentLength;
        }
        r -= length;
    }
    // The strict comparison above leaves out a segment's own end, so the last point is added here;
    // the final gap may be shorter than the step.
    result.push_back(points.back());

    if (Strength < MinStrength || Iterations < 1) return result;
    const float strength = Clamp01(Strength);
    for (std::int32_t it = 0; it < Iterations; ++it) {
        if (result.size() <= 2) break;
        // prev keeps the neighbour's position from before this pass, so each point is moved by old
        // positions on both sides. At strength 0.1, heights 0, 1, 0 turn the middle into 0.9. The
        // first and last points don't move, which preserves pinned ends.
        Vector3 prev = result[0];
        for (std::size_t i = 1; i + 1 < result.size(); ++i) {
            const Vector3 cur = result[i];
            result[i] = cur + ((prev + result[i + 1]) / 2.0f - cur) * strength;
            prev = cur;
        }
    }
    return result;
}

// Funnel ----------------------------------------------------------------------------------------

void FunnelPathModifier::Apply(Nav::NavPath& path) {
    Nav::NavigationService* service = _active.Service();
    if (service == nullptr || path.path().empty() || path.vectorPath().empty()) return;
    std::vector<Nav::PathPart> parts;
    Nav::NavigationService::SplitIntoParts(path, parts);
    if (parts.empty()) return;
    Nav::ListPool& lists = service->Lists();
    std::vector<Vector3>& result = lists.Claim(path.vectorPath().size());
    const std::vector<Nav::NodeHandle>& nodes = path.path();
    const Vector3 start = path.vectorPath().front();
    const Vector3 end = path.vectorPath().back();
    std::vector<Nav::NodeHandle> partNodes;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Nav::PathPart& part = parts[i];
        if (!part.isLink) {
            // endIndex is inclusive, hence the one added to make the range's end.
            partNodes.assign(nodes.begin() + static_cast<std::ptrdiff_t>(part.startIndex),
                             nodes.begin() + static_cast<std::ptrdiff_t>(part.endIndex) + 1);
            std::vector<Vector3>& funnel = lists.Claim(partNodes.size() * 2 + 2);
            // Only the outermost parts use the path's own ends; an inner part starts and stops at
            // its node's position.
            const Vector3 from = i == 0 ? start : service->Position(partNodes.front()).value_or(start);
            const Vector3 to = i + 1 == parts.size() ? end : service->Position(partNodes.back()).value_or(end);
            if (service->Funnel(partNodes, from, to, funnel, SplitAtEveryPortal)) {
                result.insert(result.end(), funnel.begin(), funnel.end());
            }
            [[maybe_unused]] const bool released = lists.Release(funnel);
            continue;
        }
        // A walked neighbour already supplies the point where it meets the link, so a link adds an
        // end only where no such part adjoins. In walk, link, walk it adds nothing; as the last
        // part after a walk it adds just its end node.
        const bool firstOrAfterLink = i == 0 || parts[i - 1].isLink;
        const bool lastOrBeforeLink = i + 1 == parts.size() || parts[i + 1].isLink;
        if (firstOrAfterLink) {
            if (const auto point = service->Position(nodes[part.startIndex])) result.push_back(*point);
        }
        if (lastOrBeforeLink) {
            if (const auto point = service->Position(nodes[part.endIndex])) result.push_back(*point);
        }
    }
    Install(lists, path, result);
}

// The chain -------------------------------------------------------------------------------------

AgentPathModifier::AgentPathModifier(const AgentPathModifierNeeds& needs)
    : Keeps(needs), _raycastModifier(needs._active, needs._buffers),
      _fixStartAndEndModifier(needs._active, needs._queries), _smoothModifier(needs._active) {
    // High means one dynamic-programming pass. These settings replace the members' defaults: the
    // smoothing samples every 0.5 instead of 2 and moves a point a tenth of the way per pass
    // instead of half.
    _raycastModifier.Quality = RaycastPathModifier::EQuality::High;
    _smoothModifier.Strength = 0.1f;
    _smoothModifier.Iterations = 2;
    _smoothModifier.SegmentLength = 0.5f;
}

void AgentPathModifier::ApplyModifiers(Nav::NavPath& path) {
    // The shortcuts come first because they match points to nodes by index, which resampling would
    // undo. Smoothing comes last and leaves in place the ends pinned before it.
    _raycastModifier.Apply(path);
    _fixStartAndEndModifier.Apply(path);
    _smoothModifier.Apply(path);
}

} // namespace Ecs::Games::Agents
