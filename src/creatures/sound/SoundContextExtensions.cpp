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

void SoundContextExtensions::Play(SoundContext&, const ::Audio::SoundId& clip, ESoundType type, float delay) {
    if (_requests.size() == Kept) _requests.pop_front();
    _requests.push_back({clip, type, delay, std::nullopt, false});
    D::Log("[Sound]", "Play", clip.Value(), TypeName(type), delay);
}

void SoundContextExtensions::Play(SoundContext&, const ::Audio::SoundId& clip, ESoundType type,
                                  const Platform::Vector3& position, float delay) {
    if (_requests.size() == Kept) _requests.pop_front();
    _requests.push_back({clip, type, delay, position, false});
    D::Log("[Sound]", "Play", clip.Value(), TypeName(type), delay, position.x, position.y, position.z);
}

void SoundContextExtensions::StopAll(SoundContext&) {
    for (SoundRequest& request : _requests) request.Stopped = true;
    ++_stops;
    D::Log("[Sound]", "StopAll");
}

} // namespace Ecs::Sound
