#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <memory>

namespace Platform::Audio {

enum class EAudioRolloffMode : std::uint8_t { Logarithmic, Linear };

// A sound player on a scene object. It keeps exact state (what it plays, how far in) and is
// advanced by the AudioEngine that tracks it, on unscaled time, in the frame loop's update phase.
class AudioSource final : public Engine::ABehaviour {
public:
    std::shared_ptr<const AudioClip> Clip;
    bool Loop = false;
    // Starts the clip as soon as the source becomes active and enabled.
    bool PlayOnAwake = true;
    bool Mute = false;
    // Speed of playback; its size is what counts (0: the clip never ends).
    float Pitch = 1.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    EAudioRolloffMode RolloffMode = EAudioRolloffMode::Logarithmic;
    std::shared_ptr<AudioMixerGroup> OutputAudioMixerGroup;

    float Volume() const { return _volume; }
    void Volume(float value); // clamped to 0..1
    // 0 plays the same everywhere, 1 fully by distance to the listener.
    float SpatialBlend() const { return _spatialBlend; }
    void SpatialBlend(float value); // clamped to 0..1

    // From the start; a source without a clip plays nothing.
    void Play();
    // From the start once the seconds have passed; it counts as playing while it waits.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();

    // Playing or waiting for a delayed start; false while paused.
    bool IsPlaying() const { return _state == EState::Playing || _state == EState::Waiting; }
    // Seconds into the clip.
    float Time() const { return _time; }
    // Started and not waiting: what a listener could hear.
    bool IsSounding() const { return _state == EState::Playing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioEngine;
    enum class EState : std::uint8_t { Stopped, Waiting, Playing, Paused };

    // Moves time on; tells what happened in this step, in this order: a sound heard before was
    // ended (by Stop or by playing anew), the clip started, the clip ran out.
    struct Step {
        bool endedEarlier = false;
        bool started = false;
        bool ended = false;
    };
    Step Advance(float seconds);
    // Started in an earlier step and not stopped since.
    bool WasHeard() const;

    float _volume = 1.0f;
    float _spatialBlend = 0.0f;
    EState _state = EState::Stopped;
    EState _pausedFrom = EState::Stopped;
    float _delay = 0.0f;
    float _time = 0.0f;
    // Play was called since the last step: the step reports the start.
    bool _startPending = false;
    bool _stopPending = false;
};

// Where sound is heard from: its object's world placement. One hears at a time (AudioEngine).
class AudioListener final : public Engine::ABehaviour {};

} // namespace Platform::Audio
