/*
 * Passes entity state on to the scene: position and heading to the scene object, and the player's
 * coordinate to the active flag of structures. The reactive systems collect changed entities,
 * filter them and then write, so bodies that did not change cost nothing. The gizmo system stands
 * apart: it changes no entity and draws one cast ahead of the player with the same navigation
 * raycast that movement uses.
 */
#include "creatures/motion/TransformSystems.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "creatures/CreatureMath.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/math/Color.h"

namespace Ecs::Games::Agents {

namespace {

// Reads the behaviour component without testing for it, so callers must have filtered on
// hasBehaviour. The component may still hold no live behaviour; the result is then null and the
// entity is skipped.
Platform::Engine::SceneObject* ObjectOf(const GameEntity& entity) {
    Platform::Engine::ABehaviour* behaviour = entity.behaviour().Component.Get();
    return behaviour != nullptr ? &behaviour->Owner() : nullptr;
}

// An id of None, or one that no structure has, is passed over without effect.
void SetActive(StructureContext& structure, InstanceId id, bool active) {
    if (id == InstanceId::None()) return;
    if (StructureEntity* entity = GetEntityWithId(structure, id)) entity->isActive(active);
}

} // namespace

PositionTransformSystem::PositionTransformSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Position())) {}

// Tested again when the system runs, because the entity may have lost a component since its change
// was collected.
bool PositionTransformSystem::Filter(GameEntity* entity) { return entity->hasPosition() && entity->hasBehaviour(); }

void PositionTransformSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // Set as the local position, with no conversion from the parent's space.
        if (Platform::Engine::SceneObject* object = ObjectOf(*entity)) object->LocalPosition(entity->position().Vector);
    }
}

RotationTransformSystem::RotationTransformSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Rotation())) {}

bool RotationTransformSystem::Filter(GameEntity* entity) { return entity->hasRotation() && entity->hasBehaviour(); }

void RotationTransformSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (Platform::Engine::SceneObject* object = ObjectOf(*entity)) {
            // Angle is the only rotation state used, so each write replaces the whole local
            // rotation with a pure yaw and drops a tilt set elsewhere.
            object->LocalRotation(CreatureMath::Yaw(entity->rotation().Angle));
        }
    }
}

CoordinateActivationSystem::CoordinateActivationSystem(const CoordinateActivationSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Coordinate())), Keeps(needs) {}

// Other creatures change coordinate too, but only the player's moves switch structures.
bool CoordinateActivationSystem::Filter(GameEntity* entity) { return entity->isPlayer() && entity->hasCoordinate(); }

void CoordinateActivationSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // Moving from A to B switches B on before A goes off, so the two overlap for a moment and
        // there is no gap with both off.
        const auto& coordinate = entity->coordinate();
        // Previous last: with equal ids the structure ends switched off.
        SetActive(_structure, coordinate.Current, true);
        SetActive(_structure, coordinate.Previous, false);
    }
}

// Only reads the flag, as the facing it would feed is not built; nothing is changed or kept.
void LookAtSystem::Execute() { static_cast<void>(_game.isPlayer()); }

PlayerLocomotionGizmoSystem::PlayerLocomotionGizmoSystem(GameContext& game,
                                                         Extensions::NavGraphPathExtensions& navigation,
                                                         Platform::Nav::ActiveNavigation& active)
    : _game(game), _navigation(navigation), _active(active) {}

// Green shows a free path. Otherwise red runs to the hit, blue shows the tangent and yellow the
// slide.
void PlayerLocomotionGizmoSystem::Draw(Platform::Engine::IDebugDraw& draw) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition() || !player->hasRotation()) return;
    using Platform::Vector3;
    const Vector3 p = player->position().Vector;
    const Vector3 facing = CreatureMath::Yaw(player->rotation().Angle) * Vector3::Forward();
    // A player without a desire is drawn with the cast straight along its facing.
    const Platform::Vector2 desire =
        player->hasMovementDesire() ? player->movementDesire().Direction : Platform::Vector2{};
    // Facing (0, 0, 1) with desire (1, 0) gives (1, 0, 1), which normalizes to about (0.71, 0,
    // 0.71); the cast then ends about 4.24 away on both axes.
    const Vector3 ahead = (facing + Vector3{desire.x, 0.0f, desire.y}).Normalized();
    const Vector3 end = p + ahead * CastLength;
    // The cast has the fixed CastLength and not the length of a real step, so it shows walls well
    // before movement meets them.
    const auto [clear, hit] = _navigation.Raycast(_active.Service(), p, end);
    if (clear) {
        draw.Line(p, end, Platform::Color{0.0f, 1.0f, 0.0f, 1.0f});
        return;
    }
    const Platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    draw.Line(p, hit.point, red);
    draw.WireSphere(hit.point, 0.1f, red);
    draw.Line(hit.point, hit.point + hit.tangent, Platform::Color{0.0f, 0.0f, 1.0f, 1.0f});
    const float along = hit.tangent.SqrMagnitude();
    // Guards the division: a tangent of zero length gives no slide to draw.
    if (along > 0.0f) {
        // The same projection as in CastOverWall, but done once: the slid end is not cast again,
        // so a second wall does not shorten the yellow line.
        const Vector3 slide = hit.point + hit.tangent * (Vector3::Dot(end - hit.point, hit.tangent) / along);
        draw.Line(hit.point, slide, Platform::Color{1.0f, 1.0f, 0.0f, 1.0f});
    }
}

} // namespace Ecs::Games::Agents
