/*
 * Checks clip and mixer assets while they are built and gives each one a sorted event schedule in
 * normalized time, so playback only has to read it. A mixer builds its schedule from the finished
 * schedules of its child clips, and its blend weights come from a search over its thresholds. A
 * failed check leaves the constructor through Bad as a DataException.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/anim/Animator.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace Platform::Anim {

namespace {

[[noreturn]] void Bad(const std::string& owner, const std::string& what) {
    throw DataException("[Animation] \"" + owner + "\": " + what);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

AnimationClip::AnimationClip(AnimationClipData data) : _data(std::move(data)) {
    if (!std::isfinite(_data.length) || _data.length <= 0.0f) Bad(_data.name, "the length must be above 0");
    if (!Finite(_data.rootMotionVelocity)) Bad(_data.name, "the root-motion velocity is not a finite vector");
    for (const AnimationEvent& event : _data.events) {
        // Both ends are allowed: an event may sit exactly at 0 or exactly at the length.
        if (!std::isfinite(event.time) || event.time < 0.0f || event.time > _data.length) {
            Bad(_data.name, "the event \"" + event.functionName + "\" lies outside the clip");
        }
        if (event.functionName.empty()) Bad(_data.name, "an event has no function name");
        if (event.functionName == Animator::PivotEvent && !Animator::PivotOf(event.stringParameter)) {
            Bad(_data.name,
                "the pivot event's parameter \"" + event.stringParameter + "\" is not a weight from 0 to 1");
        }
    }
    // Must come before the schedule is built, because the schedule stores indices into the sorted
    // list.
    std::stable_sort(_data.events.begin(), _data.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    _schedule.reserve(_data.events.size());
    for (std::size_t i = 0; i < _data.events.size(); ++i) {
        // With a length of 2 s, an event at 0.5 s lands at 0.25, and one at the very end at 1.0.
        // The child stays 0 here; a mixer overwrites it in its own copy.
        _schedule.push_back(
            {static_cast<double>(_data.events[i].time) / _data.length, 0, static_cast<std::uint32_t>(i)});
    }
}

LinearMixerTransition::LinearMixerTransition(std::string name, std::vector<MixerChild> children, float fadeDuration)
    : _name(std::move(name)), _children(std::move(children)), _fadeDuration(fadeDuration) {
    if (!std::isfinite(_fadeDuration) || _fadeDuration < 0.0f) Bad(_name, "the fade must be 0 or more");
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (!_children[i].clip) Bad(_name, "child " + std::to_string(i) + " has no clip");
        if (!std::isfinite(_children[i].threshold)) Bad(_name, "a threshold is not finite");
        // Equal thresholds are refused as well, which keeps the divisor in Weights above zero.
        if (i > 0 && !(_children[i].threshold > _children[i - 1].threshold)) {
            Bad(_name, "the thresholds must rise from child to child");
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        for (ScheduledEvent event : _children[i].clip->Schedule()) {
            // Only the child number changes; the event index still refers to that child clip's own
            // list.
            event.child = static_cast<std::uint32_t>(i);
            _schedule.push_back(event);
        }
    }
    std::stable_sort(_schedule.begin(), _schedule.end(),
                     [](const ScheduledEvent& a, const ScheduledEvent& b) { return a.at < b.at; });
}

void LinearMixerTransition::Weights(float parameter, std::span<float> out) const {
    const std::size_t count = _children.size();
    std::fill(out.begin(), out.end(), 0.0f);
    if (count == 0) return;
    if (!(parameter > _children.front().threshold)) { // also NaN: the first child
        out[0] = 1.0f;
        return;
    }
    // With a single child, this test or the one before it always returns, so the search below has
    // at least two children.
    if (parameter >= _children.back().threshold) {
        out[count - 1] = 1.0f;
        return;
    }
    // The parameter now lies strictly between the first and last thresholds, so the search stops
    // at the last child at the latest. With thresholds 0, 2, 6 and parameter 3, upper is 2 and t
    // is 0.25, giving weights 0, 0.75, 0.25.
    std::size_t upper = 1;
    while (_children[upper].threshold < parameter) ++upper;
    const float low = _children[upper - 1].threshold;
    const float high = _children[upper].threshold;
    const float t = (parameter - low) / (high - low);
    out[upper - 1] = 1.0f - t;
    out[upper] = t;
}

} // namespace Platform::Anim
