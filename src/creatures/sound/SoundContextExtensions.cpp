/*
 * Builds sound request entities in a SoundContext and gives small helpers for fading music and
 * stopping sources. The Play overloads layer on one another: text becomes a SoundId, the clip form
 * fills in type, clip and delay, and the positioned form adds a place. The action form starts from
 * Create on its own. Nothing is played here; the entity is returned by reference so that the
 * caller can still add to it.
 */
#include "creatures/sound/SoundContextExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "creatures/sound/AudioControllers.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundMatcher.h"

namespace Ecs::Sound {

SoundEntity& SoundContextExtensions::Create(SoundContext& context) {
    SoundEntity& entity = *context.CreateEntity();
    entity.AddId(::Gaming::InstanceIdGenerator::GetNext());
    return entity;
}

SoundEntity& SoundContextExtensions::Play(SoundContext& context, const ::Audio::SoundId& clip, ESoundType type,
                                          float delay) {
    SoundEntity& entity = Create(context);
    entity.AddAudioSourceType(type);
    entity.AddClip(clip);
    entity.AddDelay(delay);
    return entity;
}

SoundEntity& SoundContextExtensions::Play(SoundContext& context, const std::string& clip, ESoundType type,
                                          float delay) {
    // The text becomes a SoundId here and goes through the overload above, so both forms build the
    // same request.
    return Play(context, ::Audio::SoundId(clip), type, delay);
}

SoundEntity& SoundContextExtensions::Play(SoundContext& context, const ::Audio::SoundId& clip, ESoundType type,
                                          const Platform::Vector3& position, float delay) {
    SoundEntity& entity = Play(context, clip, type, delay);
    // This component is the only difference from the overload without a position.
    entity.AddPosition(position);
    return entity;
}

// Built from Create and not from the clip overload, because no clip is known yet.
// SoundGeneratorProvider::Generate reads the request's clip without testing for one, so a Clip has
// to be added before an action request gets there.
SoundEntity& SoundContextExtensions::Play(SoundContext& context, EActionSoundName action, ESoundType type,
                                          const Platform::Vector3& position, float delay) {
    SoundEntity& entity = Create(context);
    entity.AddActionSound(action);
    entity.AddAudioSourceType(type);
    entity.AddDelay(delay);
    entity.AddPosition(position);
    return entity;
}

::Audio::IMusicController& SoundContextExtensions::Mute(::Audio::IMusicController& controller, float duration) {
    controller.Fade(MutedDecibels, duration);
    return controller;
}

::Audio::IMusicController& SoundContextExtensions::Unmute(::Audio::IMusicController& controller, float duration) {
    controller.Fade(MusicDecibels, duration);
    return controller;
}

// Marks the sources and removes none of them; the entities are still in the context when this
// returns.
SoundContext& SoundContextExtensions::StopAllSounds(SoundContext& context) {
    // Raising a flag leaves the group of sources as it is, so it can be walked while set.
    for (SoundEntity* source : context.GetGroup(SoundMatcher::AudioSource())) source->isStopped(true);
    return context;
}

} // namespace Ecs::Sound
