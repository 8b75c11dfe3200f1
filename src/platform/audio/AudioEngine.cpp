#include "platform/audio/AudioEngine.h"

#include "platform/core/LogSink.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/WorldPose.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace Platform::Audio {

namespace {

// The recording keeps the newest starts and stops only, so a long run never grows it for good. Once
// full, the older half goes at once: the rest stays one array in order, and a step allocates nothing.
constexpr std::size_t KeptEvents = 4096;

void Record(std::vector<AudioEventRecord>& events, AudioEventRecord event) {
    if (events.size() >= KeptEvents)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(KeptEvents / 2));
    events.push_back(std::move(event));
}

} // namespace

AudioEngine::AudioEngine(Engine::FrameLoop& loop, const Engine::ITime& time)
    : _loop(loop), _time(time), _token(loop.OnUpdate().Subscribe([this] { Step(); })) {}

AudioEngine::~AudioEngine() { _loop.OnUpdate().Unsubscribe(_token); }

void AudioEngine::Add(AudioSource& source) {
    for (const auto& known : _sources) {
        if (known.Get() == &source) return;
    }
    _sources.push_back(source.Owner().GetBehaviourRefTo(source));
}

void AudioEngine::Add(AudioListener& listener) {
    for (const auto& known : _listeners) {
        if (known.Get() == &listener) return;
    }
    if (AudioListener* hearing = ActiveListener(); hearing != nullptr && listener.IsActiveAndEnabled()) {
        // A scene brought its own listener: never a throw from a load, the first keeps hearing.
        LogSink::Instance().Write(ELogLevel::Error, "[AudioEngine] There are 2 audio listeners: \"" +
                                                        hearing->Owner().Name() + "\" hears, \"" +
                                                        listener.Owner().Name() + "\" stays inactive");
    }
    _listeners.push_back(listener.Owner().GetBehaviourRefTo(listener));
}

AudioListener* AudioEngine::ActiveListener() const {
    for (const auto& listener : _listeners) {
        AudioListener* alive = listener.Get();
        if (alive != nullptr && alive->IsActiveAndEnabled()) return alive;
    }
    return nullptr;
}

float AudioEngine::Attenuation(const AudioSource& source, const Vector3& listener) const {
    const float distance = (Engine::PoseOf(source.Owner()).position - listener).Magnitude();
    const float near = std::max(source.MinDistance, 0.0f);
    const float far = std::max(source.MaxDistance, near);
    float attenuation = 1.0f;
    if (source.RolloffMode == EAudioRolloffMode::Linear) {
        if (distance >= far)
            attenuation = 0.0f;
        else if (distance > near)
            attenuation = (far - distance) / (far - near);
    } else if (distance > near) {
        // Falls with 1 / distance from the minimum and stops falling at the maximum.
        attenuation = near / std::min(distance, far);
    }
    return 1.0f - source.SpatialBlend() + source.SpatialBlend() * attenuation;
}

float AudioEngine::GainOf(const AudioSource& source) const {
    const AudioListener* listener = ActiveListener();
    if (listener == nullptr) return 0.0f;
    return GainAt(source, Engine::PoseOf(listener->Owner()).position);
}

float AudioEngine::GainAt(const AudioSource& source, const Vector3& listener) const {
    if (!source.IsSounding() || source.Mute) return 0.0f;
    float gain = source.Volume();
    if (source.OutputAudioMixerGroup != nullptr) gain *= source.OutputAudioMixerGroup->LinearGain();
    if (gain == 0.0f) return 0.0f;
    if (source.SpatialBlend() > 0.0f) gain *= Attenuation(source, listener);
    return gain;
}

void AudioEngine::Step() {
    ++_frame;
    std::erase_if(_sources, [](const Engine::Ref<AudioSource>& source) { return !source.IsAlive(); });
    std::erase_if(_listeners, [](const Engine::Ref<AudioListener>& listener) { return !listener.IsAlive(); });
    const float seconds = _time.UnscaledDeltaTime();
    for (const auto& ref : _sources) {
        AudioSource& source = *ref;
        const std::shared_ptr<const AudioClip> clip = source.Clip;
        const AudioSource::Step step = source.Advance(seconds);
        const std::int32_t id = source.Owner().InstanceId();
        if (step.endedEarlier) Record(_events, {_frame, EAudioEvent::Stopped, id, clip});
        if (step.started) Record(_events, {_frame, EAudioEvent::Started, id, clip});
        // A clip shorter than the step starts and ends in it.
        if (step.ended) Record(_events, {_frame, EAudioEvent::Stopped, id, clip});
    }
    _audible.clear();
    const AudioListener* listener = ActiveListener();
    if (listener == nullptr) return;
    // The listener is found and placed once a step, not once a source.
    const Vector3 heardFrom = Engine::PoseOf(listener->Owner()).position;
    for (const auto& ref : _sources) {
        const AudioSource& source = *ref;
        const float gain = GainAt(source, heardFrom);
        if (gain <= 0.0f) continue;
        _audible.push_back(
            {source.Owner().InstanceId(), source.Clip, gain, Engine::PoseOf(source.Owner()).position, source.Time()});
    }
}

void AudioEngine::ResetRecording() {
    _events.clear();
    _audible.clear();
}

} // namespace Platform::Audio
