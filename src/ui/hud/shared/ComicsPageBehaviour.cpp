/*
 * Plays a comic page's clip, and ends it early by speeding up that clip's state.
 */
#include "ui/hud/shared/ComicsPageBehaviour.h"

#include "platform/anim/AnimationState.h"

namespace Ui::Hud {

void ComicsPageBehaviour::Run() {
    if (Platform::Anim::AnimationPlayer* animation = Animation.Get()) animation->Play(Clip);
}

void ComicsPageBehaviour::SetAnimationComplete() {
    Platform::Anim::AnimationPlayer* animation = Animation.Get();
    // The state is looked up by clip, so without one there is nothing to speed up.
    if (animation == nullptr || Clip == nullptr) return;
    if (Platform::Anim::AnimationState* state = animation->GetOrCreateState(Clip)) state->Speed(BoostSpeed);
}

} // namespace Ui::Hud
