/*
 * Carries a creature's walk from destination to arrival. A destination becomes a queued search,
 * and a returned search becomes a path component with its own pooled point list. The creature's
 * interpolator is pointed at that list, and the follower turns it into a movement desire until the
 * walk ends. Searches refer to creatures by id, since a creature may vanish while its search runs.
 * Cleanup has to run after each Execute of the creating system, because applied searches stay
 * queued until then.
 */
#include "ai/navigation/AgentPathSystems.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/agents/AgentPathInterpolator.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/Exception.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/nav/NavigationService.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Ecs::Games::Agents {

namespace {

using Platform::Vector2;
using Platform::Vector3;
namespace Nav = Platform::Nav;

// Ends a walk that cannot go on, leaving the creature standing.
void Interrupt(GameEntity& agent) {
    // Without a path there is nothing to release, as when a first search finds no way, so the
    // flags are set directly.
    if (agent.hasPath()) {
        GameContextExtensions::ReleasePath(agent, false);
    } else {
        agent.isDestinationReached(false);
        agent.isMovementInterrupted(true);
    }
    if (agent.hasMovementDesire()) agent.ReplaceMovementDesire(Vector2{});
}

} // namespace

// Interpolators ---------------------------------------------------------------------------------

AgentCreatePathInterpolatorSystem::AgentCreatePathInterpolatorSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::NavigationAgent(), Platform::Ecs::GroupEvent::Added)) {}

bool AgentCreatePathInterpolatorSystem::Filter(GameEntity* entity) {
    // An agent that already has an interpolator keeps it, since its installed path may be in use
    // there.
    return entity->isNavigationAgent() && !entity->hasPathInterpolator();
}

void AgentCreatePathInterpolatorSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) entity->AddPathInterpolator(std::make_shared<AgentPathInterpolator>());
}

// Requests --------------------------------------------------------------------------------------

AgentCreatePathSystem::AgentCreatePathSystem(const AgentCreatePathSystemNeeds& needs)
    : Keeps(needs), _agents(needs._game.GetGroup(GameMatcher::NavigationAgent())) {}

AgentCreatePathSystem::~AgentCreatePathSystem() {
    // A search still running goes back to the pool when it returns; the pool outlives this system.
    for (AgentPath* path : _queue) path->Release();
}

void AgentCreatePathSystem::Execute() {
    Nav::NavigationService* service = _active.Service();
    // Without a service nothing is lost: searches stay queued and destinations stay on their
    // creatures until a later frame.
    if (service == nullptr) return;
    for (AgentPath* path : _queue) {
        // ApplyReturned only notes the path in _queueRemove; erasing it from _queue here would
        // invalidate this loop.
        if (path->PipelineState() == Nav::EPathState::Returned) ApplyReturned(*path, *service);
    }
    IssueRequests(*service);
}

void AgentCreatePathSystem::ApplyReturned(AgentPath& path, Nav::NavigationService& service) {
    GameEntity* agent = GetEntityWithId(_game, path.Agent);
    if (agent == nullptr) { // the creature is gone: nobody waits for this path
        _queueRemove.push_back(&path);
        return;
    }
    if (path.vectorPath().empty()) { // nothing found: the creature would wait for ever
        Interrupt(*agent);
        _queueRemove.push_back(&path);
        return;
    }
    Nav::ListPool& lists = service.Lists();
    if (agent->hasPath()) {
        PathPoints& old = agent->path().Points;
        // The interpolator must let go of the old list before it is released. Once back in the
        // pool, the list may be handed out again, even for the copy made below.
        if (old.HasList() && agent->hasPathInterpolator() && agent->pathInterpolator().Reference) {
            agent->pathInterpolator().Reference->Forget(*old.List());
        }
        // The component stays until the replace below; its list goes back now.
        if (old.HasList() && !old.Release()) {
            throw Platform::Exception("[AgentCreatePathSystem] The path of " +
                                      GameContextExtensions::GetAgentId(agent) +
                                      " could not be given back to its pool");
        }
    }
    // The modifiers work on the search's own points, so they must run before the copy is taken.
    _modifier.ApplyModifiers(path);
    // The creature gets a copy because Cleanup gives the search back to its pool while the walk
    // goes on.
    agent->ReplacePath(PathPoints(lists, path.ClonePoints(lists)));
    _queueRemove.push_back(&path);
}

void AgentCreatePathSystem::IssueRequests(Nav::NavigationService& service) {
    _agents.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        if (!agent->hasDestination()) continue;
        agent->isDestinationReached(false);
        // Only the id is stored in the search, so ApplyReturned can tell that the creature is gone
        // instead of following a dead pointer.
        AgentPath& path = AgentPath::Construct(_pool.Paths(), agent->position().Vector, agent->destination().Position,
                                               agent->id().Value);
        service.StartPath(path);
        _queue.push_back(&path);
        // Consumed here, so one destination starts one search. A new destination set while that
        // search runs queues another beside it.
        agent->RemoveDestination();
    }
    _buffer.clear();
}

void AgentCreatePathSystem::Cleanup() {
    if (_queueRemove.empty()) return;
    for (AgentPath* path : _queueRemove) {
        // Erased before its claim is given up: the destructor releases whatever is still in
        // _queue, and a path left there would be released twice.
        std::erase(_queue, path);
        path->Release();
    }
    _queueRemove.clear();
}

// Installed paths -------------------------------------------------------------------------------

AgentPathAddedSystem::AgentPathAddedSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Path(), Platform::Ecs::GroupEvent::Added)) {}

bool AgentPathAddedSystem::Filter(GameEntity* entity) { return entity->hasPath() && entity->hasPathInterpolator(); }

void AgentPathAddedSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        entity->isDestinationReached(false);
        if (const AgentPathInterpolatorHandle& interpolator = entity->pathInterpolator().Reference) {
            // The interpolator is given the component's own list, not a copy, which is why
            // ApplyReturned makes it forget the list before replacing the path.
            interpolator->SetPath(entity->path().Points.List());
        }
    }
}

// Drawing ---------------------------------------------------------------------------------------

AgentDrawPathSystem::AgentDrawPathSystem(const AgentDrawPathSystemNeeds& needs)
    : Keeps(needs), _paths(needs._game.GetGroup(GameMatcher::Path())) {}

void AgentDrawPathSystem::Draw(Platform::Engine::IDebugDraw& draw) {
    const Platform::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const Vector3 lift{0.0f, Lift, 0.0f};
    for (GameEntity* entity : _paths) {
        const std::vector<Vector3>* points = entity->path().Points.List();
        if (points == nullptr) continue;
        // Written as i + 1 < size because size - 1 would wrap around for an empty list. Four
        // points give three lines, and one point gives none.
        for (std::size_t i = 0; i + 1 < points->size(); ++i)
            draw.Line((*points)[i] + lift, (*points)[i + 1] + lift, green);
    }
}

// Following -------------------------------------------------------------------------------------

AgentFollowPathSystem::AgentFollowPathSystem(const AgentFollowPathSystemNeeds& needs)
    : Keeps(needs), _paths(needs._game.GetGroup(GameMatcher::Path())) {}

void AgentFollowPathSystem::Execute() {
    // Works on a copy of the group, as Follow can end walks and so change which creatures have a
    // path.
    _paths.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        // An earlier creature's walk may have ended this one's.
        if (agent->hasPath()) Follow(*agent);
    }
    _buffer.clear();
}

void AgentFollowPathSystem::Follow(GameEntity& agent) {
    // Checked before the interpolator, so a dead or captured creature is stopped even when its
    // path was never installed there.
    if (agent.isDead() || GameContextExtensions::IsCaptured(agent)) {
        GameContextExtensions::ReleasePath(agent, true);
        agent.ReplaceMovementDesire(Vector2{});
        return;
    }
    // Until the interpolator is pointed at the path there is nothing to follow.
    if (!agent.hasPathInterpolator() || !agent.pathInterpolator().Reference ||
        !agent.pathInterpolator().Reference->Valid()) {
        return;
    }
    const AgentPathInterpolator& interpolator = *agent.pathInterpolator().Reference;
    const Vector3 p = agent.position().Vector;
    // The distance is measured along the path from its start, so it can be compared with Length
    // and moved ahead by LookAhead.
    const float d = interpolator.GetNearestPointWithDistance(p, 0).Distance;
    const Vector3 t = interpolator.GetPointAt(d + LookAhead);
    // Height is ignored: x and z of the world become x and y of the desire. On a straight level
    // path, 0.2 ahead times 5 gives a desire of length 1.
    Vector2 desire{(t.x - p.x) * DesireGain, (t.z - p.z) * DesireGain};
    const float squared = desire.x * desire.x + desire.y * desire.y;
    // Caps the length at 1 and keeps the direction. A target 0.2 ahead and 0.3 aside gives (1.0,
    // 1.5), scaled to about (0.55, 0.83).
    if (squared > 1.0f) desire = desire * (1.0f / std::sqrt(squared));
    // Measured along the path, so a route that bends back near its end does not finish early. With
    // length 10 and tolerance 0.1, a creature at 9.95 has arrived.
    if (std::fabs(interpolator.Length() - d) < _settings.DistanceDelta) {
        GameContextExtensions::ReleasePath(agent, true);
        // The desire is a component that keeps its last value, so it must be zeroed or the
        // creature would go on walking.
        agent.ReplaceMovementDesire(Vector2{});
        return;
    }
    agent.ReplaceMovementDesire(desire);
}

} // namespace Ecs::Games::Agents
