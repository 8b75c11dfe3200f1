#pragma once

// What features asked of the sound pipeline, read from the Sound context: each request entity that
// names a clip, oldest first, and the pooled sources a stop of all sounds reached.

#include "creatures/sound/keys/Audio/SoundId.h"
#include "creatures/sound/keys/Sound/ESoundType.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "ecs/Sound/SoundMatcher.h"
#include "platform/math/Vector3.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Support::Sound {

struct Request {
    ::Audio::SoundId Clip;
    Ecs::Sound::ESoundType Type = Ecs::Sound::ESoundType::Sound;
    float Delay = 0.0f;
    std::optional<Platform::Vector3> Position;
    std::optional<int> Index;
};

inline std::vector<Request> Requests(SoundContext& sound) {
    std::vector<SoundEntity*> entities = sound.GetGroup(SoundMatcher::Clip()).GetEntities();
    std::sort(entities.begin(), entities.end(),
              [](const SoundEntity* a, const SoundEntity* b) { return a->creationIndex() < b->creationIndex(); });
    std::vector<Request> requests;
    for (SoundEntity* entity : entities) {
        Request request;
        request.Clip = entity->clip().Value;
        if (entity->hasAudioSourceType()) request.Type = entity->audioSourceType().Type;
        if (entity->hasDelay()) request.Delay = entity->delay().Value;
        if (entity->hasPosition()) request.Position = entity->position().Vector;
        if (entity->hasIndex()) request.Index = entity->index().Value;
        requests.push_back(request);
    }
    return requests;
}

// A pooled source's entity, as its pool would announce it, without an engine source.
inline SoundEntity& Source(SoundContext& sound) {
    SoundEntity& entity = *sound.CreateEntity();
    entity.AddAudioSource({});
    entity.AddAudioSourceType(Ecs::Sound::ESoundType::Sound);
    entity.isGameplaySound(true);
    return entity;
}

} // namespace Support::Sound
