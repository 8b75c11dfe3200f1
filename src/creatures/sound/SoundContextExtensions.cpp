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
    _requests.push_back({clip, type, delay});
    D::Log("[Sound]", "Play", clip.Value(), TypeName(type), delay);
}

} // namespace Ecs::Sound
