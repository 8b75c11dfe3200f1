/*
 * Switches an icon's object on and off around its animation clips: showing activates the object
 * before the clip starts, while hiding leaves it active until the hide clip ends. Clips start
 * through PlayFromStart, which does nothing without a player or a clip.
 */
#include "ui/hud/world/ActionIconAnimatorBehaviour.h"

#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"

namespace Ui::Hud {

ActionIconAnimatorBehaviour::ActionIconAnimatorBehaviour(Platform::Engine::FrameLoop& loop)
    : _clock(std::make_unique<Platform::Anim::AnimationClock>(loop)) {}

// Defined here because the header only declares AnimationClock, and unique_ptr needs the complete
// type to delete it.
ActionIconAnimatorBehaviour::~ActionIconAnimatorBehaviour() = default;

void ActionIconAnimatorBehaviour::SetVisible(bool visible) {
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    if (player != nullptr) player->Stop();
    Platform::Engine::SceneObject& object = Owner();
    if (visible) {
        object.SetActive(true);
        PlayFromStart(_show);
        return;
    }
    // Nothing would step the hide clip of an object that is not shown.
    if (!object.ActiveInHierarchy() || player == nullptr || _hide == nullptr) {
        object.SetActive(false);
        return;
    }
    PlayFromStart(_hide);
    if (Platform::Anim::AnimationState* state = player->GetOrCreateState(_hide)) {
        // The end callback holds a Ref, as the object may be gone by the time the clip ends.
        Platform::Engine::Ref<Platform::Engine::SceneObject> target = object.GetRef();
        // A later show or hide stops the clip first, so only this hide's own end hides the object.
        state->OnEnd([target] {
            if (Platform::Engine::SceneObject* hidden = target.Get()) hidden->SetActive(false);
        });
    }
}

void ActionIconAnimatorBehaviour::SetSuccess(bool success) { PlayFromStart(success ? _success : _reject); }

void ActionIconAnimatorBehaviour::PlayFromStart(const Platform::Anim::AnimationClipPtr& clip) {
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr || clip == nullptr) return;
    // Rewinding makes a repeated clip start from its beginning, wherever its state stood.
    if (Platform::Anim::AnimationState* state = player->Play(clip, 0.0f)) state->NormalizedTime(0.0f);
}

} // namespace Ui::Hud
