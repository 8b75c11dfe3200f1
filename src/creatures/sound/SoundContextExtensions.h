#pragma once

#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/ESoundType.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

class SoundContext;

namespace Ecs::Sound {

// One request to play a clip.
struct SoundRequest {
    ::Audio::SoundId Clip;
    ESoundType Type = ESoundType::Sound;
    float Delay = 0.0f;
    // Where the sound plays; none for a sound heard everywhere alike.
    std::optional<Platform::Vector3> Position;
    // Stopped by a stop of every sound since it was asked for.
    bool Stopped = false;
};

// How features ask for a sound. Until the sound systems that play requests from the Sound context
// exist, a request is recorded here and logged; one instance serves the whole run.
class SoundContextExtensions final {
public:
    // The most recent requests kept; older ones are dropped so a long session stays bounded.
    static constexpr std::size_t Kept = 256;

    void Play(SoundContext& context, const ::Audio::SoundId& clip, ESoundType type, float delay);
    // The same, heard from a place in the world.
    void Play(SoundContext& context, const ::Audio::SoundId& clip, ESoundType type, const Platform::Vector3& position,
              float delay);

    // Every playing sound is stopped: each kept request is marked so, and the stop is counted.
    void StopAll(SoundContext& context);
    std::size_t StopCount() const { return _stops; }

    // Oldest first.
    const std::deque<SoundRequest>& Requests() const { return _requests; }
    void Reset() {
        _requests.clear();
        _stops = 0;
    }

private:
    std::deque<SoundRequest> _requests;
    std::size_t _stops = 0;
};

} // namespace Ecs::Sound
