/*
 * Keeps the playback of one source as a small state machine. The calls made between steps change
 * the state at once and leave pending flags; Advance then moves the time on and turns those flags
 * into the step's report of starts and ends.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace Platform::Audio {

void AudioSource::Volume(float value) { _volume = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::SpatialBlend(float value) { _spatialBlend = std::clamp(value, 0.0f, 1.0f); }

bool AudioSource::WasHeard() const {
    // A start that no step has reported yet does not count, so on a silent source Play and then
    // Stop before the next step report nothing.
    return !_startPending &&
           (_state == EState::Playing || (_state == EState::Paused && _pausedFrom == EState::Playing));
}

void AudioSource::Play() {
    if (Clip == nullptr) return;
    // Playing again ends what was heard before.
    _stopPending = _stopPending || WasHeard();
    _state = EState::Playing;
    _time = 0.0f;
    _delay = 0.0f;
    _startPending = true;
}

void AudioSource::PlayDelayed(float seconds) {
    if (Clip == nullptr) return;
    if (!(seconds > 0.0f)) {
        Play();
        return;
    }
    _stopPending = _stopPending || WasHeard();
    _state = EState::Waiting;
    _time = 0.0f;
    _delay = seconds;
    _startPending = false;
}

void AudioSource::Stop() {
    // Only a sound that was heard ends; one still waiting simply never starts.
    _stopPending = _stopPending || WasHeard();
    _state = EState::Stopped;
    _time = 0.0f;
    _delay = 0.0f;
    _startPending = false;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Kept so that a source paused during its delay goes back to waiting with the rest of it, not
    // straight to playing.
    _pausedFrom = _state;
    _state = EState::Paused;
}

void AudioSource::UnPause() {
    if (_state != EState::Paused) return;
    _state = _pausedFrom;
}

void AudioSource::OnEnable() {
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSource::Step AudioSource::Advance(float seconds) {
    Step step;
    if (_stopPending) {
        step.endedEarlier = true;
        _stopPending = false;
    }
    if (_state == EState::Waiting) {
        // A delay of 0.5 s and a step of 0.75 s leave -0.25, so at a pitch of 1 the clip is 0.25 s
        // in after this step.
        _delay -= seconds;
        if (_delay > 0.0f) return step;
        // The part of the step past the delay is already played.
        seconds = -_delay;
        _delay = 0.0f;
        _state = EState::Playing;
        _startPending = true;
    } else if (_state != EState::Playing) {
        return step;
    }
    if (_startPending) {
        step.started = true;
        _startPending = false;
    }
    const float length = Clip != nullptr ? Clip->length : 0.0f;
    _time += seconds * std::abs(Pitch);
    if (_time < length || Pitch == 0.0f) return step;
    if (Loop && length > 0.0f) {
        // The remainder keeps what ran past the end: 2.5 s in a clip of 1 s goes on at 0.5 s.
        _time = std::fmod(_time, length);
        return step;
    }
    _state = EState::Stopped;
    _time = 0.0f;
    step.ended = true;
    return step;
}

} // namespace Platform::Audio
