/*
 * Plays button animations in two reactive stages. A ButtonAnimationId request is handed to
 * DuderoButtonAnimator::Start, which sets up ButtonAnimation; the second system then advances that
 * data each time the component is refreshed, and its own refresh at the end of a step brings the
 * element back for the next one. Poses are computed from the saved TransformData, not from the
 * node's current pose, so earlier steps do not add up.
 */
#include "ui/elements/ButtonAnimationSystems.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/AnimationData.h"

#include <algorithm>

namespace Ecs::Duderos {

ButtonAnimationIdSystem::ButtonAnimationIdSystem(const ButtonAnimationIdSystemNeeds& needs, DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::ButtonAnimationId())), Keeps(needs) {}

bool ButtonAnimationIdSystem::Filter(DuderoEntity* entity) { return entity->hasButtonAnimationId(); }

void ButtonAnimationIdSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* entity : entities) {
        const ButtonAnimationIdComponent& request = entity->buttonAnimationId();
        DuderoButtonAnimator::Start(_style, *entity, request.Type, request.Delay, request.Duration);
        // Removed only after Start returns, because request refers into this component. The
        // request also goes when Start found no scene node.
        entity->RemoveButtonAnimationId();
    }
}

ButtonAnimationSystem::ButtonAnimationSystem(const ButtonAnimationSystemNeeds& needs, DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::ButtonAnimation())), Keeps(needs) {}

bool ButtonAnimationSystem::IsAllEnd(const AnimationData& animation) {
    return animation.TimePassed >= animation.Duration + animation.Delay;
}

bool ButtonAnimationSystem::Filter(DuderoEntity* entity) { return entity->hasButtonAnimation(); }

void ButtonAnimationSystem::React(std::vector<DuderoEntity*>& entities) {
    const float delta = _time.DeltaTime();
    for (DuderoEntity* entity : entities) {
        AnimationData& animation = *entity->buttonAnimation().Animation;
        // Checked before time advances, so the step that reaches t = 1 is shown and the reset
        // comes on the next pass.
        if (IsAllEnd(animation)) {
            DuderoContextExtensions::ResetToTransformData(*entity);
            entity->RemoveButtonAnimation();
            continue;
        }
        // _data is shared by all elements; without clearing, the products and sums below would
        // carry over from the previous step.
        _data.Clear();
        animation.TimePassed += delta;
        // A zero length jumps to the end once the delay is over rather than dividing by zero.
        const float elapsed = animation.TimePassed - animation.Delay;
        // With Delay 0.5 and Duration 2, TimePassed 1.5 gives elapsed 1 and t 0.5. During the
        // delay elapsed is negative and t stays 0, so the curves' start values are already
        // applied.
        const float t = animation.Duration > 0.0f ? std::clamp(elapsed / animation.Duration, 0.0f, 1.0f)
                                                  : (elapsed >= 0.0f ? 1.0f : 0.0f);
        animation.Value = t;
        const Ui::Styles::ButtonAnimStyle& curves = animation.Animation;
        _data.ScaleX *= curves.ScaleX.Evaluate(t);
        _data.ScaleY *= curves.ScaleY.Evaluate(t);
        _data.PosX += curves.PositionX.Evaluate(t);
        _data.PosY += curves.PositionY.Evaluate(t);
        _data.Angle += curves.RotateZ.Evaluate(t) * 360.0f;
        Platform::Engine::SceneObject* node = DuderoContextExtensions::ElementNode(*entity);
        if (node != nullptr && entity->hasTransformData()) {
            const TransformData& rest = entity->transformData().Transform;
            node->LocalScale(Platform::Vector3(rest.Scale.x * _data.ScaleX, rest.Scale.y * _data.ScaleY, rest.Scale.z));
            Platform::Engine::SetWorldPosition(
                *node, Platform::Vector3(rest.Position.x + _data.PosX, rest.Position.y + _data.PosY, rest.Position.z));
            Platform::Engine::SetWorldRotation(
                *node, Platform::Quaternion::AngleAxis(rest.Angle + _data.Angle, Platform::Vector3(0.0f, 0.0f, 1.0f)));
        }
        // Runs even without a node, so the time still runs out and the animation gets removed.
        Shared::SharedContextExtensions::RefreshComponent(*entity, DuderoComponentsLookup::ButtonAnimation);
    }
}

} // namespace Ecs::Duderos
