#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace Ui::Hud {

// A page of a comic: its animation, and a way to finish it at once by playing it very fast.
class ComicsPageBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Anim::AnimationClipPtr Clip;
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> Animation;
    std::string PageKey;
    float BoostSpeed = 1000.0f;

    void Run();
    const std::string& Key() const { return PageKey; }
    // The clip's state plays at the boost speed, so the page ends within a frame or so.
    void SetAnimationComplete();
};

} // namespace Ui::Hud
