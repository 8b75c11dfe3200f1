#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"

namespace Ui::Styles {
class StyleConfig;
}

namespace Ecs::Duderos {

// What DuderoButtonAnimator keeps.
struct DuderoButtonAnimatorNeeds {
    const Ui::Styles::StyleConfig& _style;
};

// Starts the styled button animations on elements at once, without a request component; the
// animation system then plays them.
class DuderoButtonAnimator : private Platform::Di::Keeps<DuderoButtonAnimatorNeeds> {
public:
    using Keeps::Keeps;

    // Starts the style's animation of that type on the element after delay seconds, lasting
    // duration seconds. A type the style has no row for fails with "No style for [{0}]!".
    void AddAnimationById(DuderoEntity& element, Ui::Styles::EButtonAnimationType type, float delay, float duration);

    // The start both the animator and the request system make: the element's rest pose is taken
    // once, from its first animation on, and a running animation is cut back to it first. The
    // element must have UiElement; one whose scene node is gone is left alone.
    static void Start(const Ui::Styles::StyleConfig& style, DuderoEntity& element,
                      Ui::Styles::EButtonAnimationType type, float delay, float duration);
};

} // namespace Ecs::Duderos
