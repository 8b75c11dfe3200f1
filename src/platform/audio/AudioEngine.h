#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace Platform::Audio {

enum class EAudioEvent : std::uint8_t { Started, Stopped };

// A sound that began or ended to be heard, in the frame the engine stepped it.
struct AudioEventRecord {
    std::uint64_t frame = 0;
    EAudioEvent kind = EAudioEvent::Started;
    std::int32_t objectId = 0;
    std::shared_ptr<const AudioClip> clip;
};

// A source heard in the last step: how loud (linear) and from where.
struct AudibleRecord {
    std::int32_t objectId = 0;
    std::shared_ptr<const AudioClip> clip;
    float gain = 0.0f;
    Vector3 position;
    float time = 0.0f;
};

// The headless audio device: advances the sources added to it on unscaled time in the frame loop's
// update phase, and records what would be heard: starts and stops as they happen, and each step
// the sources audible at the listener with their effective gain. No samples are mixed.
//
// Effective gain = volume x the levels of the source's mixer groups up to "Master" x, for a
// spatial source, the attenuation by its distance to the listener (blended by its spatial blend).
// Without a listener nothing is heard. Once warm a step allocates nothing.
class AudioEngine {
public:
    AudioEngine(Engine::FrameLoop& loop, const Engine::ITime& time);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Sources and listeners that are gone drop out by themselves.
    void Add(AudioSource& source);
    // One listener hears at a time: the first added that is still active and enabled. A second
    // one added while another hears is logged, naming both, and waits.
    void Add(AudioListener& listener);
    AudioListener* ActiveListener() const;

    // What the source would be heard at now, 0 when no listener hears or it is not sounding.
    float GainOf(const AudioSource& source) const;

    std::uint64_t Frame() const { return _frame; }
    std::span<const AudioEventRecord> Events() const { return _events; }
    std::span<const AudibleRecord> Audible() const { return _audible; }
    void ResetRecording();

private:
    void Step();
    float Attenuation(const AudioSource& source, const Vector3& listener) const;
    // GainOf for a listener at that position.
    float GainAt(const AudioSource& source, const Vector3& listener) const;

    Engine::FrameLoop& _loop;
    const Engine::ITime& _time;
    std::vector<Engine::Ref<AudioSource>> _sources;
    std::vector<Engine::Ref<AudioListener>> _listeners;
    std::vector<AudioEventRecord> _events;
    std::vector<AudibleRecord> _audible;
    std::uint64_t _frame = 0;
    Event<>::Token _token;
};

} // namespace Platform::Audio
