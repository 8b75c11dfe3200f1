/*
 * Plays a panel's open and close animations by building a fresh sequence from the stored steps
 * each time. Build marks the sequence with this behaviour as its target, which is how a later
 * Build or Reset finds and kills it. A close either plays its own steps or runs the open steps in
 * reverse, and its completion deactivates the object before calling back.
 */
#include "ui/framework/windows/animations/PanelViewAnimationBehaviour.h"

#include "platform/tween/TweenManager.h"

#include <utility>

namespace Tarvesk::Windows {

using Platform::Tween::SequenceHandle;

SequenceHandle PanelViewAnimationBehaviour::Build(const Steps& steps) {
    _tweens.KillTarget(this);
    SequenceHandle sequence = _tweens.Sequence();
    // The show and hide waits are real time: the animation keeps to it while the game is paused.
    sequence.SetUpdate(true).SetTarget(this).SetLink(Owner().GetBehaviourRefTo(*this));
    for (const std::unique_ptr<AAnimationStep>& step : steps) {
        // Empty entries in the step list are skipped.
        if (step) step->AddTweenToSequence(sequence);
    }
    return sequence;
}

std::function<void()> PanelViewAnimationBehaviour::CloseCompletion(std::function<void()> onComplete) {
    // Holds a checked reference instead of this, so the caller's callback still runs if the
    // behaviour is gone by then.
    return [self = Owner().GetBehaviourRefTo(*this), onComplete = std::move(onComplete)] {
        if (PanelViewAnimationBehaviour* live = self.Get()) live->Owner().SetActive(false);
        if (onComplete) onComplete();
    };
}

float PanelViewAnimationBehaviour::Open(std::function<void()> onComplete) {
    if (_openSteps.empty()) {
        if (onComplete) onComplete();
        return 0.0f;
    }
    SequenceHandle sequence = Build(_openSteps);
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    sequence.PlayForward();
    return sequence.Duration(true);
}

float PanelViewAnimationBehaviour::Close(std::function<void()> onComplete) {
    // Made before the branches so that a close with no steps also deactivates the object.
    std::function<void()> completion = CloseCompletion(std::move(onComplete));
    if (_backwardsOpenOnClose) {
        // Nothing to play back: the close is over at once.
        if (_openSteps.empty()) {
            completion();
            return 0.0f;
        }
        SequenceHandle sequence = Build(_openSteps);
        const float length = sequence.Duration(true);
        // Jumps to the end without playing, then runs down to zero. The completion is prepended
        // after the jump, so it sits at time zero and is reached last: a 0.5 s opening goes from
        // 0.5 to 0.
        sequence.Goto(length, false);
        sequence.PrependCallback(std::move(completion));
        sequence.PlayBackwards();
        return length;
    }
    if (_closeSteps.empty()) {
        completion();
        return 0.0f;
    }
    SequenceHandle sequence = Build(_closeSteps);
    sequence.AppendCallback(std::move(completion));
    sequence.PlayForward();
    return sequence.Duration(true);
}

void PanelViewAnimationBehaviour::Reset() { _tweens.KillTarget(this); }

} // namespace Tarvesk::Windows
