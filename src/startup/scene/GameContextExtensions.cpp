/*
 * Gives a new game entity the components every character starts with and returns the same entity,
 * so the caller can go on adding its own.
 */
#include "startup/scene/GameContextExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "core/math/SmoothedValue.h"
#include "ecs/Game/GameEntity.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <vector>

namespace Ecs::Games {

GameEntity& GameContextExtensions::FillCharacter(GameEntity& entity, const Platform::Vector3& position, float rotation,
                                                 const std::string& prefab, bool fsm) {
    // The id is drawn here, so a caller must not add one itself.
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    entity.AddPrefab(prefab);
    entity.AddPosition(position);
    entity.AddRotation(rotation);
    entity.AddLastCommand(-1);
    entity.AddExitCollisions(0);
    entity.AddExitDestination(Plan::LocationId::None());
    entity.AddMovementParameters(0.0f, 0.0f, 0.0f);
    entity.AddMovementDesire(Platform::Vector2{});
    entity.AddMovementDesireLerp(Platform::Vector3{});
    // Each character gets its own smoothed value; a shared one would mix their speeds.
    entity.AddSmoothSpeed(std::make_shared<Zelk::SmoothedValue>(SmoothSpeedSamples));
    entity.isFsm(fsm);
    entity.isDamageable(true);
    entity.AddAnimationExecuteEvent({});
    // Reserved on the list inside the component, since room reserved beforehand could be lost in a
    // copy.
    entity.animationExecuteEvent().List.reserve(AnimationEventsCapacity);
    return entity;
}

} // namespace Ecs::Games
