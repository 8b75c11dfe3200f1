/*
 * Builds and kills an animation's sequences on the given tween manager, using the behaviour's own
 * address as the id that connects Play with a later Stop.
 */
#include "ui/framework/tweeneditor/TweenAnimationBehaviour.h"

#include "platform/tween/TweenManager.h"

namespace Zelk::TweenEditor {

Platform::Tween::SequenceHandle TweenAnimationBehaviour::Play() {
    Stop();
    if (!_animation) return {};
    TweenContext context(_tweens, _animation->LinkRequests, _links);
    Platform::Tween::SequenceHandle sequence = _animation->Generate(context);
    // Without the id, Stop could not find this sequence.
    sequence.SetId(this);
    return sequence;
}

void TweenAnimationBehaviour::Stop() { _tweens.KillId(this); }

void TweenAnimationBehaviour::Clear() {
    Stop();
    if (!_animation) return;
    TweenContext context(_tweens, _animation->LinkRequests, _links);
    _animation->Clear(context);
}

void TweenAnimationBehaviour::OnEnable() {
    if (_playOnEnabled) Play();
}

} // namespace Zelk::TweenEditor
