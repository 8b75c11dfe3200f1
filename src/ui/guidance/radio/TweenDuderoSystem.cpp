/*
 * Advances the tweens of elements, one pass per Execute: the system stamps a begin time, lets a
 * processor place the element, then deals with completion. The move processor reads that begin
 * time and turns it into a share of the duration through Progress, so it relies on the stamping
 * step having come first. The clock is read once per pass, so all elements in it are placed for
 * the same moment.
 */
#include "ui/guidance/radio/TweenDuderoSystem.h"

#include "core/math/ScalarMath.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/GroupSnapshot.h"

#include <utility>

namespace Ui::Radio {

TweenDuderoSystem::TweenDuderoSystem(const TweenDuderoSystemNeeds& needs, DuderoContext& dudero,
                                     std::vector<ITweenDuderoProcessor*> processors)
    : Keeps(needs), _processors(std::move(processors)), _group(dudero.GetGroup(DuderoMatcher::Tween())) {}

float TweenDuderoSystem::Progress(float beginAt, float duration, double now) {
    // A zero or negative duration (or NaN) has nothing to divide by: such a tween is over at once.
    if (!(duration > 0.0f)) return 1.0f;
    // Not clamped: begun at 10 with a duration of 2, a now of 11 gives 0.5 and a now of 13 gives
    // 1.5, so the ease may be asked for values past 1.
    return static_cast<float>((now - static_cast<double>(beginAt)) / static_cast<double>(duration));
}

void TweenDuderoSystem::Execute() {
    const double now = _time.RealtimeSinceStartup();
    // Walks a snapshot instead of the group, since the callbacks and removals below can change
    // which elements belong to it.
    for (DuderoEntity* element : Ecs::Duderos::GroupSnapshot(_group, _buffer)) {
        if (!element->isEnabled() || !element->hasTween()) continue; // left during this walk
        // A begin time that is already there is kept; only an element without one starts now.
        if (!element->hasTweenTime()) element->AddTweenTime(static_cast<float>(now));

        for (ITweenDuderoProcessor* processor : _processors) {
            if (!processor->Accepts(*element)) continue;
            processor->Process(*element, now);
            break;
        }
        // Process may have disabled the element or taken away the parts that are read next.
        if (!element->isEnabled() || !element->hasTween() || !element->hasTweenTime()) continue;

        const double elapsed = now - static_cast<double>(element->tweenTime().BeginAt);
        // A tween whose type no processor accepts gets here too, and completes by time alone.
        if (elapsed < static_cast<double>(element->tween().Duration)) continue;

        if (element->hasOnTweenComplete()) {
            // A copy: the callback may replace or remove the component that holds it.
            const Ecs::Duderos::ElementCallback callback = element->onTweenComplete().Callback;
            if (callback) callback(*element);
            // A callback that destroyed the element or ended its tween itself ends the element's turn.
            if (!element->isEnabled() || !element->hasTween()) continue;
        }
        if (element->tween().OnComplete != ETweenOnComplete::Stop) continue;
        // The companions go with the tween, so a later tween on this element gets a fresh begin
        // time and does not inherit this one's callback, curves or target.
        element->RemoveTween();
        if (element->hasTweenTime()) element->RemoveTweenTime();
        if (element->hasOnTweenComplete()) element->RemoveOnTweenComplete();
        if (element->hasTweenCurves()) element->RemoveTweenCurves();
        if (element->hasTweenTarget()) element->RemoveTweenTarget();
    }
}

// Looks at the kind only. A move tween lacking its other parts is still accepted, and Process then
// throws.
bool MoveFromSourceToTargetTweenDuderoProcessor::Accepts(const DuderoEntity& entity) const {
    return entity.hasTween() && entity.tween().Type == ETweenType::MoveFromSourceToTarget;
}

void MoveFromSourceToTargetTweenDuderoProcessor::Process(DuderoEntity& entity, double now) {
    const auto& tween = entity.tween();
    // The size test comes before the curves are indexed, so a short list throws instead of being
    // read past its end.
    if (!entity.hasTweenCurves() || entity.tweenCurves().Curves.size() < 2 || !entity.tweenCurves().Curves[0] ||
        !entity.tweenCurves().Curves[1] || !entity.hasTweenTarget() || !entity.hasRectTransform() || !tween.Ease) {
        throw Platform::Exception("[MoveFromSourceToTargetTweenDuderoProcessor] The element " + entity.ToString() +
                                      " has no ease, two curves, a target or a rect transform to move",
                                  "Give a move tween TweenCurves with two curves, TweenTarget and RectTransform.");
    }
    const auto& target = entity.tweenTarget();
    Platform::Ui::RectTransform* source = target.Source.Get();
    Platform::Ui::RectTransform* destination = target.Destination.Get();
    Platform::Ui::RectTransform* moved = entity.rectTransform().Reference.Get();
    if (source == nullptr || destination == nullptr || moved == nullptr) return; // a transform went with its scene

    const float progress = TweenDuderoSystem::Progress(entity.tweenTime().BeginAt, tween.Duration, now);
    const float eased = tween.Ease->Evaluate(progress);
    const auto& curves = entity.tweenCurves().Curves;
    const Platform::Vector3 from = Platform::Engine::PoseOf(source->Owner()).position;
    const Platform::Vector3 to = Platform::Engine::PoseOf(destination->Owner()).position;
    using Zelk::Extensions::FloatExtension::Lerp;
    // The ease bends time first, then each axis has its own curve over the eased value. With
    // from.x 100, to.x 300 and a first curve giving 0.25, x becomes 150.
    const Platform::Vector3 position{Lerp(from.x, to.x, curves[0]->Evaluate(eased)),
                                     Lerp(from.y, to.y, curves[1]->Evaluate(eased)), 0.0f};
    Platform::Engine::SetWorldPosition(moved->Owner(), position);
}

} // namespace Ui::Radio
