/*
 * Answers questions about creatures: where they face, whether one sees or reaches another, who is
 * hostile to whom and which is nearest. Facing is worked out on the ground plane from the heading
 * in degrees, where 0 looks along +z and 90 along +x. Sight goes through CreatureSight, and the
 * nearest searches share one helper that skips the dead. A component that a query reads without
 * checking must already be on the creature.
 */
#include "creatures/CreatureMath.h"
#include "creatures/CreatureSight.h"
#include "creatures/GameContextExtensions.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/camera/Frustum.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ecs::Games {

using Platform::Vector2;
using Platform::Vector3;

namespace {

float Radians(const GameEntity& agent) { return agent.rotation().Angle * GameContextExtensions::DegreesToRadians; }

// Projects the target onto the facing direction, measured from a line moved forward by offset;
// height is ignored. At the origin with heading 0 and offset 1, a target at z = 0.5 gives -0.5 and
// is not in front. A point exactly on the line is not in front either.
bool IsInFrontOfAt(const Vector3& position, float radians, const Vector3& target, float offset) {
    const Vector2 front{std::sin(radians), std::cos(radians)};
    const Vector2 origin{position.x + front.x * offset, position.z + front.y * offset};
    return front.x * (target.x - origin.x) + front.y * (target.z - origin.y) > 0.0f;
}

bool IsLineClear(const CreatureSight& sight, const GameEntity& agent, const GameEntity& other, const Vector3& height,
                 Platform::Physics::RaycastHit* hit) {
    // The same height is added to both positions, so the line runs parallel to the one between the
    // creatures' own positions.
    const auto blocked = sight.Linecast(agent.position().Vector + height, other.position().Vector + height);
    if (!blocked) return true;
    if (hit != nullptr) *hit = *blocked;
    return false;
}

// Walks entities of an index set or a list, nearest living first found.
template <class TRange>
GameEntity* Nearest(const Vector3& position, const TRange& entities) {
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (GameEntity* entity : entities) {
        // Null entries are allowed in the range, and a range with nobody alive gives null.
        if (entity == nullptr || entity->isDead()) continue;
        const float distance = (entity->position().Vector - position).Magnitude();
        // Distance is taken in three dimensions, so height counts; of two equally near the first
        // one met is kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entity;
        }
    }
    return best;
}

} // namespace

Vector3 GameContextExtensions::GetFrontVector(const GameEntity& agent) {
    const float a = Radians(agent);
    return {std::sin(a), 0.0f, std::cos(a)};
}

// The second coordinate holds the world's z, not its height.
Vector2 GameContextExtensions::GetFrontVector2D(const GameEntity& agent) {
    const float a = Radians(agent);
    return {std::sin(a), std::cos(a)};
}

// The front turned a quarter back: heading 0 gives (-1, 0, 0) and heading 90 gives (0, 0, 1).
Vector3 GameContextExtensions::GetLeftVector(const GameEntity& agent) {
    const float a = Radians(agent);
    return {-std::cos(a), 0.0f, std::sin(a)};
}

bool GameContextExtensions::IsInFrontOf(const GameEntity& agent, const Vector3& target, float offset) {
    return IsInFrontOfAt(agent.position().Vector, Radians(agent), target, offset);
}

Structures::VisionLine GameContextExtensions::GetVisionLine(const GameEntity& agent, float offset) {
    const float a = Radians(agent);
    const Vector3& position = agent.position().Vector;
    const Vector2 front{std::sin(a), std::cos(a)};
    // The first pair is a ground point offset ahead of the agent, the second the direction to its
    // left, so the line runs across the view.
    return {position.x + front.x * offset, position.z + front.y * offset, -std::cos(a), std::sin(a)};
}

bool GameContextExtensions::IsBackstab(const Vector3& dealer, const GameEntity& target) {
    // The dividing line lies 0.1 behind the target, so a dealer level with it does not count. For
    // a target at the origin with heading 0, a dealer at z = -0.05 is no backstab and one at z =
    // -0.5 is. Distance is not checked.
    return !IsInFrontOfAt(target.position().Vector, Radians(target), dealer, -0.1f);
}

// Gives the unsigned turn from 0 to 180 degrees and does not tell left from right. Height is
// dropped first, so only the heading is compared. An agent with heading 0 and a target straight
// along +x give a dot of about 0.707 and so 90 degrees.
float GameContextExtensions::LookAtAngleDifference(const GameEntity& agent, const GameEntity& target) {
    const Vector3& from = agent.position().Vector;
    const Vector3& to = target.position().Vector;
    const Vector3 direction{to.x - from.x, 0.0f, to.z - from.z};
    // Two creatures on one spot look nowhere in particular: no turn is owed.
    if (direction.SqrMagnitude() < 1e-10f) return 0.0f;
    const float dot =
        CreatureMath::Dot(CreatureMath::Yaw(agent.rotation().Angle), CreatureMath::LookRotation(direction));
    // Turns below roughly 0.16 degrees are reported as none.
    if (dot > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * 57.29578f;
}

Vector3 GameContextExtensions::GetUpperBodyPosition(const GameEntity& agent, Platform::IRandom& random) {
    // A size of 2 gives a height between 1.3 and 1.9. Without a size no random number is drawn, so
    // the generator does not advance.
    const float height = agent.hasSize() ? random.Range(0.65f, 0.95f) * agent.size().Value.y : 1.0f;
    return agent.position().Vector + Vector3{0.0f, height, 0.0f};
}

bool GameContextExtensions::IsInWeaponAttackRange(const GameEntity& agent, const Vector3& destination) {
    const float range = agent.weaponParameters().AttackRange;
    // Squares are compared to spare the root. Height counts, and a destination exactly at the
    // range is out of reach.
    return (destination - agent.position().Vector).SqrMagnitude() < range * range;
}

bool GameContextExtensions::IsDifferentFloor(const GameEntity& first, const GameEntity& second) {
    return std::abs(first.position().Vector.y - second.position().Vector.y) > 1.0f;
}

bool GameContextExtensions::IsSameOrLower(const GameEntity& first, const GameEntity& second) {
    // The margin of 0.1 lets a creature standing slightly higher still pass as level.
    return first.position().Vector.y < second.position().Vector.y + 0.1f;
}

bool GameContextExtensions::IsVisible(const CreatureSight& sight, const GameEntity& agent, const GameEntity& other) {
    return IsLineClear(sight, agent, other, CreatureSight::HumanHeight, nullptr);
}

// The hit is written only when the line is blocked; on a true result it keeps what the caller had
// in it.
bool GameContextExtensions::IsVisible(const CreatureSight& sight, const GameEntity& agent, const GameEntity& other,
                                      Platform::Physics::RaycastHit& hit) {
    return IsLineClear(sight, agent, other, CreatureSight::HumanHeight, &hit);
}

bool GameContextExtensions::IsVisibleAtProvidedHeight(const CreatureSight& sight, const GameEntity& agent,
                                                      const GameEntity& other, float height) {
    return IsLineClear(sight, agent, other, Vector3{0.0f, height, 0.0f}, nullptr);
}

bool GameContextExtensions::IsVisionObstructed(const CreatureSight& sight, const GameEntity& agent,
                                               const GameEntity& other) {
    // This is more than the reverse of IsVisible: a height gap above 2 counts as obstructed even
    // when the line is clear.
    return !IsVisible(sight, agent, other) || std::abs(agent.position().Vector.y - other.position().Vector.y) > 2.0f;
}

bool GameContextExtensions::IsVisibleBoundsForCamera(GameContext& game, const Vector3& position, float size) {
    // Until a frustum has been stored nothing counts as visible, so callers need no check of their
    // own.
    if (!game.hasCameraFrustum()) return false;
    const auto& planes = game.cameraFrustum().Value;
    if (!planes) return false;
    const float half = size * 0.5f;
    return Platform::Cameras::TestPlanesAABB(*planes, Platform::Bounds{position, Vector3{half, half, half}});
}

bool GameContextExtensions::IsHostileTo(const GameEntity& self, const GameEntity& target) {
    // Hostility on one side is enough, so swapping the two gives the same answer. Both need a team
    // and a list of hostile teams.
    return self.hostileTeams().IsHostileTo(target.team().Value) || target.hostileTeams().IsHostileTo(self.team().Value);
}

bool GameContextExtensions::IsNotPlayerTeam(const GameEntity& agent) {
    return agent.team().Value != Umpire::ETeam::Player;
}

Umpire::ETeam GameContextExtensions::GetTeam(const GameContext& /*game*/, std::string_view word) {
    using Umpire::ETeam;
    // Words must match exactly, case included. Enemy is the one word that differs from its team's
    // name; Alpha itself is not in the table and throws.
    static constexpr std::pair<std::string_view, ETeam> table[] = {
        {"Player", ETeam::Player},   {"Enemy", ETeam::Alpha},
        {"Neutral", ETeam::Neutral}, {"Unselectable", ETeam::Unselectable},
        {"Bravo", ETeam::Bravo},     {"Charlie", ETeam::Charlie},
        {"Delta", ETeam::Delta},     {"Echo", ETeam::Echo},
        {"Npc", ETeam::Npc},
    };
    for (const auto& [name, team] : table) {
        if (name == word) return team;
    }
    throw Platform::Exception("no team for [" + std::string(word) + "]!");
}

bool GameContextExtensions::IsCaptured(const GameEntity& agent) {
    return IsImmobilized(agent, EImmobilizedReasonType::Captured);
}

bool GameContextExtensions::IsImmobilized(const GameEntity& agent, EImmobilizedReasonType reason) {
    // The reason must match, so a creature held for another reason gives false.
    return agent.hasImmobilized() && agent.immobilized().Reason == reason;
}

bool GameContextExtensions::IsValidTarget(const GameEntity& agent) {
    // Only capture rules a creature out here; one immobilized for another reason stays a valid
    // target.
    return !IsCaptured(agent) && !agent.isQuestTarget() && !agent.isDead();
}

std::string GameContextExtensions::GetNpcRadarIcon(const GameEntity& agent, bool isEnemy) {
    if (!isEnemy) return "Radar.Npc";
    // The animal icon is for enemies alone, since a friendly animal has already returned as
    // Radar.Npc.
    const bool animal = agent.hasCharacterType() && agent.characterType().Type == ECharacterType::Animal;
    return animal ? "Radar.Animal" : "Radar.Enemy";
}

GameEntity* GameContextExtensions::GetFirstNpc(GameContext& game, const Npc::NpcId& id) {
    // Returns on the first pass, in whatever order the index gives. The dead are not skipped,
    // unlike in GetNearestNpc.
    for (GameEntity* entity : GetEntitiesWithNpc(game, id)) return entity;
    return nullptr;
}

// The pet is simply the first creature with the Dog id, so a second one in the game could be
// returned instead.
GameEntity* GameContextExtensions::FindPet(GameContext& game) { return GetFirstNpc(game, Npc::NpcIdConstant::Dog()); }

GameEntity* GameContextExtensions::FindNearest(const Vector3& position, std::span<GameEntity* const> entities) {
    return Nearest(position, entities);
}

GameEntity* GameContextExtensions::GetNearestNpc(GameContext& game, const Vector3& position, const Npc::NpcId& id) {
    return Nearest(position, GetEntitiesWithNpc(game, id));
}

GameEntity* GameContextExtensions::GetNearestNpc(GameContext& game, const GameEntity& origin, const Npc::NpcId& id) {
    return GetNearestNpc(game, origin.position().Vector, id);
}

GameEntity* GameContextExtensions::GetNearestNpc(GameContext& game, const Vector3& position, ECharacterType type) {
    return Nearest(position, GetEntitiesWithCharacterType(game, type));
}

GameEntity* GameContextExtensions::GetNearestNpc(GameContext& game, const GameEntity& origin, ECharacterType type) {
    return GetNearestNpc(game, origin.position().Vector, type);
}

GameEntity* GameContextExtensions::GetNearestEnemy(GameContext& game, const GameEntity& target) {
    Platform::Ecs::Group<GameEntity>& npcs = game.GetGroup(GameMatcher::Npc());
    if (npcs.count() == 0) return nullptr;
    // The filtering below works on a list taken from the pool and not on the group itself. The
    // result points to an entity, not into that list, so it may outlive the scope.
    GamePooledList::Scope candidates(GamePooledList::Spawn());
    std::vector<GameEntity*>& list = npcs.GetEntities(candidates.List());
    // The target may be an npc itself and would win at distance 0, so it is taken out. The dead
    // are dropped before their teams are read.
    std::erase_if(list, [&](GameEntity* npc) { return npc == &target || npc->isDead() || !IsHostileTo(*npc, target); });
    return Nearest(target.position().Vector, list);
}

} // namespace Ecs::Games
