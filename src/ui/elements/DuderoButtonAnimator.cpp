/*
 * Starts a styled animation on an element by looking up its curves, saving the rest pose if needed
 * and storing a new AnimationData for ButtonAnimationSystem to play. AddAnimationById passes the
 * kept style to the static Start, which ButtonAnimationIdSystem calls with its own.
 */
#include "ui/elements/DuderoButtonAnimator.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Assert.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/AnimationData.h"
#include "ui/framework/styles/StyleConfig.h"

#include <memory>

namespace Ecs::Duderos {

void DuderoButtonAnimator::AddAnimationById(DuderoEntity& element, Ui::Styles::EButtonAnimationType type, float delay,
                                            float duration) {
    Start(_style, element, type, delay, duration);
}

void DuderoButtonAnimator::Start(const Ui::Styles::StyleConfig& style, DuderoEntity& element,
                                 Ui::Styles::EButtonAnimationType type, float delay, float duration) {
    VARNHOLT_ASSERT(element.hasUiElement(), "a button animation needs the element's UiElement");
    // Looked up before anything is changed, so an unknown type leaves the element untouched.
    const Ui::Styles::ButtonAnimStyle& animation = style.GetButtonAnim(type);
    Platform::Engine::SceneObject* node = DuderoContextExtensions::ElementNode(element);
    if (node == nullptr) return;
    // An existing TransformData is kept: on a restart the node may be mid-animation, and its
    // current pose would be a wrong rest pose.
    if (!element.hasTransformData()) {
        const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*node);
        element.AddTransformData(
            TransformData{pose.position, Platform::Tween::ToEuler(pose.rotation).z, node->LocalScale()});
    }
    if (element.hasButtonAnimation()) DuderoContextExtensions::ResetToTransformData(element);
    element.ReplaceButtonAnimation(std::make_shared<AnimationData>(animation, delay, duration));
}

} // namespace Ecs::Duderos
