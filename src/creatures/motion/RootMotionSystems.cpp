/*
 * Carries a creature from the wish to move to a new position on the walkable mesh. The joystick
 * system writes the player's movement desire; the rotation system smooths that desire, turns the
 * creature and sets its locomotion speed. The translation system takes the length of the step from
 * the animation's root motion and its direction from the raw desire, then casts it against walls
 * and snaps it. The systems meet only in the entity's components, so the order they run in decides
 * whether a value is from this frame or the last.
 */
#include "creatures/motion/RootMotionSystems.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "core/math/Vector3Extension.h"
#include "creatures/CreatureMath.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/nav/NavigationService.h"
#include "platform/tween/Rotation.h"
#include "ui/controls/MoveDoubleAxis.h"

#include <bit>

namespace Ecs::Games::Agents {

namespace {

using Platform::Vector2;
using Platform::Vector3;

// The engine's vector equality, used wherever positions, directions and stick values are compared.
constexpr float EqualSquared = 1e-10f;

// Squared lengths are compared, so two values count as equal when they lie less than 1e-5 apart.
bool Same(const Vector2& a, const Vector2& b) { return (a - b).SqrMagnitude() < EqualSquared; }
bool Same(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < EqualSquared; }

const Platform::Ecs::Matcher& TranslatedMatcher() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::MovementDesire, GameComponentsLookup::AnimationPlayer})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

} // namespace

// Joystick -------------------------------------------------------------------------------------

PlayerMovementJoystickExecuteSystem::PlayerMovementJoystickExecuteSystem(
    const PlayerMovementJoystickExecuteSystemNeeds& needs)
    : Keeps(needs) {}

void PlayerMovementJoystickExecuteSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    const Vector2 value = _axis.Vector();
    if (Same(value, _previous)) return;
    if (player->hasPath()) GameContextExtensions::ReleasePath(*player, false);
    player->ReplaceMovementDesire(value);
    // Kept only after a write. A stick moved while there is no player still counts as changed once
    // one appears, and a drift too small to notice adds up against the last written value until it
    // is.
    _previous = value;
}

// Facing ---------------------------------------------------------------------------------------

AgentRotateByRootMotionSystem::AgentRotateByRootMotionSystem(const AgentRotateByRootMotionSystemNeeds& needs,
                                                             GameContext& game)
    : Keeps(needs), _agents(game.GetGroup(GameMatcher::MovementDesire())) {}

// Dead and captured creatures are skipped whole, so their smoothed desire, heading and tangent
// speed stay as they were.
void AgentRotateByRootMotionSystem::Execute() {
    _agents.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        if (!agent->isDead() && !GameContextExtensions::IsCaptured(*agent)) Rotate(*agent);
    }
    _buffer.clear();
}

void AgentRotateByRootMotionSystem::Rotate(GameEntity& agent) {
    const Vector2 desire = agent.movementDesire().Direction;
    const Vector3 goal{desire.x, 0.0f, desire.y};
    // The blend starts from the last frame's result, stored on the entity, or from zero on the
    // first run. With the default NavigationLerp it covers 0.4 of the way each frame.
    const Vector3 from = agent.hasMovementDesireLerp() ? agent.movementDesireLerp().Direction : Vector3{};
    const Vector3 smoothed = Zelk::Extensions::Vector3Extension::Slerp(from, goal, _settings.NavigationLerp);
    agent.ReplaceMovementDesireLerp(smoothed);

    Platform::Quaternion facing = CreatureMath::Yaw(agent.hasRotation() ? agent.rotation().Angle : 0.0f);
    // A zero vector has no heading, so a creature at rest keeps its facing and no rotation is
    // written.
    if (!Same(smoothed, Vector3{})) {
        facing = Platform::Tween::Slerp(facing, CreatureMath::LookRotation(smoothed), _settings.OrientationLerp);
        agent.ReplaceRotation(CreatureMath::YawOf(facing));
    }
    // Positive while the creature faces along its smoothed desire, negative while the desire
    // points behind it, and near zero when it points sideways.
    const float f = Vector3::Dot(smoothed, facing * Vector3::Forward());
    // For a base speed of 4 the scales are 4 forward and -3 backward. Then f = 0.5 gives 2, and f
    // = -0.5 gives -(-0.5 * -3) = -1.5.
    const auto& parameters = agent.movementParameters();
    // Backward holds a negative scale, so walking backward plays the locomotion in reverse.
    const float forward = f >= 0.0f ? f * parameters.Forward : -(f * parameters.Backward);
    agent.ReplaceMovementTangentSpeed(forward, 0.0f);
}

// Translation ----------------------------------------------------------------------------------

AgentTranslateByRootMotionSystem::AgentTranslateByRootMotionSystem(const AgentTranslateByRootMotionSystemNeeds& needs)
    : Keeps(needs), _agents(needs._game.GetGroup(TranslatedMatcher())) {}

void AgentTranslateByRootMotionSystem::Execute() {
    _agents.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) Translate(*agent);
    // Clearing drops the pointers but keeps the vector's storage for the next frame.
    _buffer.clear();
}

void AgentTranslateByRootMotionSystem::Translate(GameEntity& agent) {
    // Held creatures stand, but a captured one (reason 0) is still carried by its animation.
    if (agent.hasImmobilized() && static_cast<int>(agent.immobilized().Reason) > 0) return;
    // A structure's body (the helipad's turret) stands where it was built: its clips turn it, and
    // snapped onto the walkable mesh it would leave its mount.
    if (agent.isStructure()) return;
    const Platform::Anim::AnimationPlayer* player = agent.animationPlayer().Component.Get();
    // The view went with its object: nothing drives this body any more.
    if (player == nullptr || !agent.hasSmoothSpeed() || !agent.smoothSpeed().Speed) return;

    // Reached only by creatures that may move, so a held one adds no samples and goes on from its
    // old ones when released.
    Zelk::SmoothedValue& speed = *agent.smoothSpeed().Speed;
    speed.Add(player->RootMotionStep().Magnitude());
    const Vector3 p = agent.position().Vector;
    // Normalized, so a half-pushed stick does not shorten the step here: a desire of (0, 0.5)
    // becomes (0, 1), and a speed value of 0.04 moves the creature 0.04 along z.
    const Vector2 d = agent.movementDesire().Direction.Normalized();
    Vector3 next = p + Vector3{d.x, 0.0f, d.y} * speed.Value();
    const Vector3 snapped = CastAndSnap(p, next);
    // An unchanged position is not written, so a standing creature gives PositionTransformSystem
    // nothing to react to.
    if (!Same(snapped, p)) agent.ReplacePosition(snapped);
}

// Looks the step up in a table with one entry per slot and asks the mesh only on a miss. Entries
// are never cleared: a new service serial or graph version makes them fail the comparison, and the
// next miss in that slot overwrites them.
Vector3 AgentTranslateByRootMotionSystem::CastAndSnap(const Vector3& previous, const Vector3& next) {
    Platform::Nav::NavigationService* service = _active.Service();
    // Without a service both answers are the points themselves, at no cost.
    if (service == nullptr) return _navigation.ClosestPointOnNavmesh(service, CastOverWall(previous, next));
    // Bits are compared instead of floats, so only exactly the same inputs match; 0 and -0 count
    // as different.
    const std::array<std::uint32_t, 6> points{
        std::bit_cast<std::uint32_t>(previous.x), std::bit_cast<std::uint32_t>(previous.y),
        std::bit_cast<std::uint32_t>(previous.z), std::bit_cast<std::uint32_t>(next.x),
        std::bit_cast<std::uint32_t>(next.y),     std::bit_cast<std::uint32_t>(next.z)};
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (std::uint32_t bits : points) hash = (hash ^ bits) * 0xBF58476D1CE4E5B9ull;
    // The upper half is used because multiplication carries differences upward, while round floats
    // such as 1.0 have only zeros in their low bits.
    Snap& slot = _snaps[(hash >> 32) % SnapSlots];
    const std::uint64_t serial = _active.Serial();
    const std::uint64_t version = service->Version();
    // The hash only picks the slot. Comparing all six coordinates keeps two steps that share a
    // slot from taking each other's answer.
    if (slot.serial == serial && slot.version == version && slot.points == points) return slot.snapped;
    const Vector3 snapped = _navigation.ClosestPointOnNavmesh(service, CastOverWall(previous, next));
    slot = {serial, version, points, snapped};
    return snapped;
}

// Every cast starts again from previous; only the end moves. The slid end is cast too, because it
// may lie behind another wall, as in a corner.
Vector3 AgentTranslateByRootMotionSystem::CastOverWall(const Vector3& previous, Vector3 next) {
    for (int cast = 0; cast < MaxWallCasts; ++cast) {
        const auto [clear, hit] = _navigation.Raycast(_active.Service(), previous, next);
        if (clear) break;
        // The part of the step beyond the wall is projected onto the tangent. From the origin to
        // (3, 0, 4) with a hit at (1.5, 0, 2) and tangent (2, 0, 0), rest is (1.5, 0, 2), the
        // factor 3 / 4, and the new end (3, 0, 2). Dividing by the squared length lets the tangent
        // have any length but zero.
        const Vector3 rest = next - hit.point;
        const float along = hit.tangent.SqrMagnitude();
        // An edge without a direction leaves nothing to slide along: stop at the wall.
        next = along > 0.0f ? hit.point + hit.tangent * (Vector3::Dot(rest, hit.tangent) / along) : hit.point;
    }
    return next;
}

} // namespace Ecs::Games::Agents
