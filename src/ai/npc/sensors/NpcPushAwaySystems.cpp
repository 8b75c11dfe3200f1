#include "ai/npc/sensors/NpcPushAwaySystems.h"

#include "ai/npc/builders/NpcPush.h"
#include "ecs/Game/GameMatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Npc {

namespace {

const Platform::Ecs::Matcher& PushingStructures() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::PushForce, GameComponentsLookup::Structure})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

// Dead, hidden, off-screen or executed bodies take no part in pushing.
bool IsOutOfPlay(const GameEntity& entity) {
    return entity.isDead() || !entity.isVisible() || !entity.isInCameraFrustum() || entity.isExecuted();
}

} // namespace

NpcPushAwaySystem::NpcPushAwaySystem(const NpcPushAwaySystemNeeds& needs)
    : Keeps(needs), _pushing(needs._game.GetGroup(GameMatcher::PushForce())) {}

void NpcPushAwaySystem::Execute() {
    for (auto [entity, force] : _pushing.Each<Games::PushForceComponent>(GameComponentsLookup::PushForce)) {
        if (IsOutOfPlay(*entity) || entity->isIgnoreNpcPushForce() || !entity->hasPosition()) continue;
        _bodies.push_back({entity, entity->id().Value, entity->position().Vector,
                           NpcContextExtensions::PushRadiusOf(*entity), force.Value, false, 0, NoBody, NoBody});
    }
    if (_bodies.size() >= 2 && !PushNearPairs()) PushEveryPair(0, 0);
    // Taken before the replaces, which may change who pushes.
    for (const std::uint32_t moved : _moved) {
        Body& body = _bodies[moved];
        body.entity->ReplacePosition(body.position);
    }
    _moved.clear();
    _bodies.clear();
}

bool NpcPushAwaySystem::Pair(std::size_t agent, std::size_t other) {
    Body& a = _bodies[agent];
    Body& o = _bodies[other];
    if (o.id == a.id) return false;
    if (!NpcContextExtensions::PushApart(a.position, a.radius, a.force, o.position, o.radius, o.force)) return false;
    for (Body* body : {&a, &o}) {
        if (body->moved) continue;
        body->moved = true;
        _moved.push_back(static_cast<std::uint32_t>(body == &a ? agent : other));
    }
    return true;
}

// The plain walk, from one pair on.
void NpcPushAwaySystem::PushEveryPair(std::size_t fromAgent, std::size_t fromOther) {
    for (std::size_t agent = fromAgent; agent < _bodies.size(); ++agent) {
        for (std::size_t other = agent == fromAgent ? fromOther : 0; other < _bodies.size(); ++other)
            Pair(agent, other);
    }
}

namespace {

bool IsFinite(const Platform::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The cells a side at most: a crowd spread wider gets wider cells.
constexpr float MaxCellsPerSide = 256.0f;

} // namespace

std::uint32_t NpcPushAwaySystem::CellOf(const Platform::Vector3& position) const {
    // Monotonic in each coordinate, so a square of cells holds every place within it; places that
    // moved beyond the grid's area are filed at its edge, where a query that reaches them looks.
    const auto index = [](float offset, std::uint32_t count) {
        const float cell = std::floor(offset);
        if (!(cell > 0.0f)) return 0u;
        if (!(cell < static_cast<float>(count - 1))) return count - 1;
        return static_cast<std::uint32_t>(cell);
    };
    return index((position.z - _minZ) * _inverseCellSize, _depth) * _width +
           index((position.x - _minX) * _inverseCellSize, _width);
}

void NpcPushAwaySystem::File(std::size_t body) {
    Body& b = _bodies[body];
    b.cell = CellOf(b.position);
    std::uint32_t& first = _cells[b.cell];
    b.previous = NoBody;
    b.next = first;
    if (first != NoBody) _bodies[first].previous = static_cast<std::uint32_t>(body);
    first = static_cast<std::uint32_t>(body);
}

void NpcPushAwaySystem::Unfile(std::size_t body) {
    Body& b = _bodies[body];
    if (b.previous != NoBody) {
        _bodies[b.previous].next = b.next;
    } else {
        _cells[b.cell] = b.next;
    }
    if (b.next != NoBody) _bodies[b.next].previous = b.previous;
    b.previous = NoBody;
    b.next = NoBody;
}

void NpcPushAwaySystem::Near(const Platform::Vector3& at, float reach, std::size_t after) {
    _near.clear();
    const std::uint32_t low = CellOf({at.x - reach, 0.0f, at.z - reach});
    const std::uint32_t high = CellOf({at.x + reach, 0.0f, at.z + reach});
    for (std::uint32_t cz = low / _width; cz <= high / _width; ++cz) {
        for (std::uint32_t cx = low % _width; cx <= high % _width; ++cx) {
            for (std::uint32_t body = _cells[cz * _width + cx]; body != NoBody; body = _bodies[body].next)
                if (body > after || after == SIZE_MAX) _near.push_back(body);
        }
    }
    std::sort(_near.begin(), _near.end());
}

bool NpcPushAwaySystem::PushNearPairs() {
    float maxRadius = 0.0f;
    float maxX = -std::numeric_limits<float>::infinity(), maxZ = maxX;
    _minX = std::numeric_limits<float>::infinity();
    _minZ = _minX;
    for (const Body& body : _bodies) {
        if (!IsFinite(body.position) || !std::isfinite(body.radius) || !std::isfinite(body.force)) return false;
        maxRadius = std::max(maxRadius, std::abs(body.radius));
        _minX = std::min(_minX, body.position.x);
        _minZ = std::min(_minZ, body.position.z);
        maxX = std::max(maxX, body.position.x);
        maxZ = std::max(maxZ, body.position.z);
    }
    // Two creatures touch only closer than the sum of their radii: with every radius 0 none does.
    if (maxRadius == 0.0f) return true;
    // About four cells a body at most, so that clearing them costs no more than the bodies.
    const float perSide =
        std::clamp(std::ceil(2.0f * std::sqrt(static_cast<float>(_bodies.size()))), 1.0f, MaxCellsPerSide);
    const float extent = std::max(maxX - _minX, maxZ - _minZ);
    const float cellSize = std::max(2.0f * maxRadius, extent / perSide);
    if (!std::isfinite(cellSize) || !(cellSize > 0.0f)) return false;
    _inverseCellSize = 1.0f / cellSize;
    _width = static_cast<std::uint32_t>(std::min(perSide, std::floor((maxX - _minX) * _inverseCellSize)) + 1.0f);
    _depth = static_cast<std::uint32_t>(std::min(perSide, std::floor((maxZ - _minZ) * _inverseCellSize)) + 1.0f);
    std::fill(_cells.begin(), _cells.end(), NoBody);
    if (_cells.size() < static_cast<std::size_t>(_width) * _depth)
        _cells.resize(static_cast<std::size_t>(_width) * _depth, NoBody);
    for (std::size_t body = 0; body < _bodies.size(); ++body) File(body);

    // An agent is measured against the bodies near the place it was asked from; while the pushes
    // move it less than the slack, nobody left out can touch it (the others do not move meanwhile,
    // but for the one it pushes). Beyond the slack it asks again for those after.
    const float slack = 0.5f * cellSize;
    for (std::size_t agent = 0; agent < _bodies.size(); ++agent) {
        Platform::Vector3 asked = _bodies[agent].position;
        // Widened so that no rounding of the pushes' own sums can leave out one that touches.
        const auto reach = [&] {
            return std::abs(_bodies[agent].radius) + maxRadius + slack + 1.0e-3f +
                   (std::abs(asked.x) + std::abs(asked.z)) * 1.0e-5f;
        };
        Near(asked, reach(), SIZE_MAX);
        for (std::size_t at = 0; at < _near.size(); ++at) {
            const std::size_t other = _near[at];
            if (other == agent || !Pair(agent, other)) continue;
            // Refiled where they stand now; a place no longer finite leaves the grid to the plain walk.
            if (!IsFinite(_bodies[agent].position) || !IsFinite(_bodies[other].position)) {
                PushEveryPair(agent, other + 1);
                return true;
            }
            Unfile(agent);
            File(agent);
            Unfile(other);
            File(other);
            const Platform::Vector3 step = _bodies[agent].position - asked;
            if (step.x * step.x + step.z * step.z > slack * slack) {
                asked = _bodies[agent].position;
                Near(asked, reach(), other);
                at = SIZE_MAX; // the loop's step takes it to the first of the new list
            }
        }
    }
    return true;
}

NpcStructurePushAwayPlayerSystem::NpcStructurePushAwayPlayerSystem(const NpcStructurePushAwayPlayerSystemNeeds& needs)
    : Keeps(needs), _structures(needs._game.GetGroup(PushingStructures())) {}

void NpcStructurePushAwayPlayerSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    _structures.GetEntities(_buffer);
    std::erase_if(_buffer, [](const GameEntity* entity) { return IsOutOfPlay(*entity); });
    for (GameEntity* structure : _buffer) NpcContextExtensions::Push(*structure, *player);
    _buffer.clear();
}

} // namespace Ecs::Npc
