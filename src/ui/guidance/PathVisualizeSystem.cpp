/*
 * Turns the current guidance target into a drawn line by means of path requests that are answered
 * later. Execute first takes in the requests that have come back, hands the points to the line and
 * only then starts a new request, so a route shows at the earliest one Execute after the one that
 * asked for it. Cleanup releases what Execute has marked as read. A request sits in _queue from
 * its start to its release and _queueRemove holds a subset of it, while the drawn points are a
 * clone that outlives its request.
 */
#include "ui/guidance/PathVisualizeSystem.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/nav/NavigationService.h"
#include "services/logging/D.h"
#include "ui/guidance/PathBehaviour.h"
#include "ui/guidance/PathSystems.h"

#include <algorithm>
#include <span>

namespace Ui::Guidance {

using Ecs::Games::Agents::AgentPath;
using Ecs::Shared::EAddressType;
using Platform::Vector3;

namespace {

const std::vector<Vector3> NoPoints;

} // namespace

PathVisualizeSystem::PathVisualizeSystem(const PathVisualizeSystemNeeds& needs) : Keeps(needs) {
    _queue.reserve(4);
    _queueRemove.reserve(4);
}

PathVisualizeSystem::~PathVisualizeSystem() {
    // Those awaiting clean-up are in the queue too: each goes back once.
    for (AgentPath* path : _queue) path->Release();
    _queue.clear();
    _queueRemove.clear();
    ReleasePoints();
}

const std::vector<Vector3>& PathVisualizeSystem::Points() const { return _points != nullptr ? *_points : NoPoints; }

void PathVisualizeSystem::ReleasePoints() {
    if (_points == nullptr) return;
    Platform::Nav::NavigationService* service = _active.Service();
    // A pool that went with its location took its lists along.
    if (service != nullptr && &service->Lists() == _lists && !_lists->Release(*_points)) {
        D::Error("[PathVisualizeSystem] The guidance line's points could not be given back to their pool");
    }
    _points = nullptr;
    _lists = nullptr;
}

void PathVisualizeSystem::ClampLength(std::vector<Vector3>& points, float maximum) {
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        length += (points[i + 1] - points[i]).Magnitude();
        if (length >= maximum) {
            // Points at 0, 30, 60 and 90 along a line reach 90 at the third segment, so index 2
            // onward goes and 0 and 30 remain. A first segment of 100 would cut from index 0, but
            // std::max lifts that to 1.
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(i, 1)), points.end());
            return;
        }
    }
}

void PathVisualizeSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    DuderoEntity* element = _dudero.scenePathEntity();
    SharedEntity* sharedPlayer = _shared.Context().playerEntity();
    if (player == nullptr || element == nullptr || !_dudero.hasSceneArrowTarget() || sharedPlayer == nullptr ||
        !_initialized)
        return;
    Platform::Nav::NavigationService* service = _active.Service();
    if (service != nullptr) ProcessPooledPaths(*player, *service);
    if (IPathBehaviour* line = PathBehaviourOf(*element)) line->SetPath(Points());
    const Destination target = FindPosition();
    if (!target.Found) {
        // The list is emptied but stays held, so ReleasePoints can still give it back to its pool.
        if (_points != nullptr) _points->clear();
        return;
    }
    if (service == nullptr || !player->hasPosition() || !player->hasId()) return;
    AgentPath& path =
        AgentPath::Construct(_paths.Paths(), player->position().Vector, target.Position, player->id().Value);
    service->StartPath(path);
    _queue.push_back(&path);
}

void PathVisualizeSystem::ProcessPooledPaths(const GameEntity& player, Platform::Nav::NavigationService& service) {
    for (AgentPath* path : _queue) {
        if (path->PipelineState() != Platform::Nav::EPathState::Returned) continue;
        // A second Execute before Cleanup meets the same returned request again; without this
        // check it would be released twice.
        if (std::find(_queueRemove.begin(), _queueRemove.end(), path) != _queueRemove.end()) continue;
        _queueRemove.push_back(path);
        // A route too short to draw leaves the previous points in place, though its request is
        // already marked for release.
        if (path->vectorPath().size() < 2) continue;
        ClampLength(path->vectorPath());
        _modifier.ApplyModifiers(*path);
        // The old list has to go before _lists is overwritten, because ReleasePoints gives it back
        // to the pool recorded there.
        ReleasePoints();
        _lists = &service.Lists();
        _points = &path->ClonePoints(*_lists);
        // The player may have moved since the request started, so the line is pinned to the
        // present position. This comes before the offset loop so that the new front point is
        // raised by 0.2 like the others.
        if (!_points->empty() && player.hasPosition()) _points->front() = player.position().Vector;
        for (Vector3& point : *_points) point += Offset;
    }
}

Destination PathVisualizeSystem::FindPosition() {
    const auto& arrowTarget = _dudero.sceneArrowTarget();
    // An enabled arrow target wins over the player's destination address.
    if (arrowTarget.IsEnabled) return _finder.Find(arrowTarget.Target, arrowTarget.Type, true);
    SharedContext& shared = _shared.Context();
    const SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasDestinationAddress() || shared.isDisableArrowDestinationAddress()) return {};
    const auto& address = player->destinationAddress();
    const bool here = player->hasCurrentLocation() && address.Location == player->currentLocation().Name;
    // A location address leads nowhere once the player is in that location; the other types need a
    // target name instead.
    if (address.Type == EAddressType::Location) {
        if (here) return {};
    } else if (address.Target.empty()) {
        return {};
    }
    return _finder.Find(address.Target, address.Type, here);
}

void PathVisualizeSystem::Cleanup() {
    if (_queueRemove.empty()) return;
    for (AgentPath* path : _queueRemove) {
        // Taking the pointer out of _queue first means the queue never holds a released request.
        std::erase(_queue, path);
        path->Release();
    }
    _queueRemove.clear();
}

} // namespace Ui::Guidance
