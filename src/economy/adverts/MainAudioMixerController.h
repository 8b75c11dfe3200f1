#pragma once

// Least stand-in of the main audio mixer's controller: it keeps the master level that a rewarded
// advert silences and restores. The sound subsystem replaces it with the one over the mixer asset.

#include "platform/di/Injection.h"

namespace Audio::Controllers {

class IMainAudioMixerController {
public:
    virtual ~IMainAudioMixerController() = default;
    // Unless already muted: remembers the master volume and silences it.
    virtual void StopAll() = 0;
    // When muted: restores the remembered master volume.
    virtual void Resume() = 0;
};

class MainAudioMixerController final : public IMainAudioMixerController {
public:
    using Injection = Platform::Di::Interfaces<IMainAudioMixerController>;

    static constexpr float SilenceDecibels = -80.0f;

    void StopAll() override {
        if (_isMuted) return;
        _currentVolume = _masterVolume;
        _masterVolume = SilenceDecibels;
        _isMuted = true;
    }
    void Resume() override {
        if (!_isMuted) return;
        _masterVolume = _currentVolume;
        _isMuted = false;
    }

    float MasterVolume() const { return _masterVolume; }
    void MasterVolume(float decibels) { _masterVolume = decibels; }
    bool IsMuted() const { return _isMuted; }

private:
    float _masterVolume = 0.0f;
    float _currentVolume = 0.0f;
    bool _isMuted = false;
};

} // namespace Audio::Controllers
