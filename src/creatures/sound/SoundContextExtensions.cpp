#include "creatures/sound/SoundContextExtensions.h"

#include "services/logging/D.h"

#include <string_view>

namespace Ecs::Sound {

namespace {

std::string_view TypeName(ESoundType type) {
    switch (type) {
    case ESoundType::Music:
        return "Music";
    case ESoundType::Sound:
        return "Sound";
    }
    return "Unknown";
}

} // namespace

void SoundContextExtensions::StopAllSounds(SoundContext&) {
    _requests.clear();
    ++_stops;
    D::Log("[Sound]", "StopAll");
}

void SoundContextExtensions::Play(SoundContext&, const ::Audio::SoundId& clip, ESoundType type, float delay) {
    if (_requests.size() == Kept) _requests.pop_front();
    _requests.push_back({clip, type, delay, std::nullopt});
    D::Log("[Sound]", "Play", clip.Value(), TypeName(type), delay);
}

void SoundContextExtensions::Play(SoundContext&, const ::Audio::SoundId& clip, ESoundType type,
                                  const Platform::Vector3& position, float delay) {
    if (_requests.size() == Kept) _requests.pop_front();
    _requests.push_back({clip, type, delay, position});
    D::Log("[Sound]", "Play", clip.Value(), TypeName(type), delay, position.x, position.y, position.z);
}

} // namespace Ecs::Sound
