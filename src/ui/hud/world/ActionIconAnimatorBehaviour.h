#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/engine/SceneObject.h"

#include <memory>

namespace Platform::Anim {
class AnimationClock;
class AnimationPlayer;
} // namespace Platform::Anim
namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Hud {

// Plays an action icon's show, hide, success and reject clips on the icon's own small player. Its
// clock steps only the icons' players, so the icons animate wherever they are made.
class ActionIconAnimatorBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit ActionIconAnimatorBehaviour(Platform::Engine::FrameLoop& loop);
    ~ActionIconAnimatorBehaviour() override;

    // The clock the icon's player is made with.
    Platform::Anim::AnimationClock& Clock() { return *_clock; }

    // Stops what plays; shown: the object is activated and the show clip plays; hidden: an object
    // not active in the scene is deactivated at once, else the hide clip plays and its end
    // deactivates the object.
    void SetVisible(bool visible);
    // The success or the reject clip.
    void SetSuccess(bool success);

    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
    Platform::Anim::AnimationClipPtr _success;
    Platform::Anim::AnimationClipPtr _reject;
    Platform::Anim::AnimationClipPtr _show;
    Platform::Anim::AnimationClipPtr _hide;

private:
    void PlayFromStart(const Platform::Anim::AnimationClipPtr& clip);

    std::unique_ptr<Platform::Anim::AnimationClock> _clock;
};

} // namespace Ui::Hud
