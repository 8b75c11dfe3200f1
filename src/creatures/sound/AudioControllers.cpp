#include "creatures/sound/AudioControllers.h"

#include "platform/audio/AudioSource.h"

namespace Audio {

void MusicController::PlayMusic(SoundEntity& request) {
    const SoundId clip = request.clip().Value;
    if (!_sounds.Has(clip)) return;
    if (_source == nullptr) _source = _pool.Get();
    if (_source == nullptr) return; // no free music source: skipped, the next play asks again
    StartMusic(clip);
}

Platform::Tasks::Task<> MusicController::StartMusic(SoundId clip) {
    const AudioClipEntry* row = _sounds[clip];
    IAudioSourceBehaviour* source = _source;
    source->Source().Volume(row->MaxVolume);
    source->Source().Loop = true;
    ClipPtr loaded = co_await _clips.GetClip(SoundClipId(clip.Value()));
    source->Source().Clip = std::move(loaded);
    source->Source().Play();
}

void MusicController::Fade(float endValue, float duration) {
    if (_source != nullptr) _source->Fade(endValue, duration);
}

void MusicController::StopMusic() {
    if (_source != nullptr) _source->Source().Stop();
}

} // namespace Audio

namespace Audio::Controllers {

void MainAudioMixerController::StopAll() {
    if (_isMuted) return;
    _isMuted = true;
    float decibels = 0.0f;
    if (_mixer.GetFloat(MasterVolume, decibels)) _currentVolume = decibels;
    // A mixer without the master volume has nothing to mute.
    (void)_mixer.SetFloat(MasterVolume, Platform::Audio::SilentDecibels);
}

void MainAudioMixerController::Resume() {
    if (!_isMuted) return;
    _isMuted = false;
    // A mixer without the master volume has nothing to restore.
    (void)_mixer.SetFloat(MasterVolume, _currentVolume);
}

} // namespace Audio::Controllers
