/*
 * Ties the sound context to scene changes, the player's settings and the camera. Scene state
 * changes request a theme or fade the music, and changed game settings stop sounds or restart the
 * current music. At start one entity is made that holds both the audio listener and the mixer
 * groups; the position system then moves that listener each frame, and SoundController looks up
 * its groups there.
 */
#include "creatures/sound/SoundSceneSystems.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "services/databases/MapFailures.h"

#include <string>

namespace Ecs::Sound {

void PlaySceneThemeSystem::OnSceneStateChanged(SceneEntity& scene, ::Zelk::Scenes::ESceneState state) {
    // Any other state is ignored, even one outside the enumeration, whereas StopSceneThemeSystem
    // throws for such a value.
    if (state != ::Zelk::Scenes::ESceneState::Loaded) return;
    const SceneSoundsTypes::Entry* entry = _scenes.Get(scene.sceneEntry().Scene.Value());
    if (entry == nullptr) return; // logged by the table; the music stays as it was
    SoundContextExtensions::Play(_context, entry->Theme, ESoundType::Music, 0.0f);
    SoundContextExtensions::Unmute(_music, 1.0f);
}

void StopSceneThemeSystem::OnSceneStateChanged(SceneEntity&, ::Zelk::Scenes::ESceneState state) {
    using ::Zelk::Scenes::ESceneState;
    // There is no default label: each known state is listed, so only an unknown value leaves the
    // switch and reaches the throw.
    switch (state) {
    case ESceneState::None:
    case ESceneState::PrepareToLoad:
    case ESceneState::Loaded:
    case ESceneState::PrepareToUnload:
        return;
    case ESceneState::Unloaded:
        SoundContextExtensions::Mute(_music, 1.0f);
        return;
    }
    // The message carries the raw number, so a state holding 99 ends in "Actual value was 99."
    throw Platform::Exception(
        "Specified argument was out of the range of valid values. (Parameter 'state')\nActual value was " +
        std::to_string(static_cast<int>(state)) + ".");
}

ChangeSoundVolumeSystem::ChangeSoundVolumeSystem(const ChangeSoundVolumeSystemNeeds& needs,
                                                 ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::GameSettings())), Keeps(needs) {}

void ChangeSoundVolumeSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        // Turning the switch on needs no work here, because GameplaySoundProvider reads the
        // setting anew for each request.
        if (!entity->gameSettings().Sound) _controller.StopAll();
    }
}

ChangeMusicVolumeSystem::ChangeMusicVolumeSystem(const ChangeMusicVolumeSystemNeeds& needs,
                                                 ::Shared::SharedContextProvider& shared,
                                                 ::Shared::SoundContextProvider& sound)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::GameSettings())), Keeps(needs), _context(sound) {}

void ChangeMusicVolumeSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        if (!entity->gameSettings().Music) {
            _music.StopMusic();
        } else if (_context.hasCurrentMusic()) {
            // CurrentMusic is recorded even while the switch is off, so a theme requested in
            // silence is the one that starts now.
            SoundEntity& request =
                SoundContextExtensions::Play(_context, _context.currentMusic().Clip, ESoundType::Music, 0.0f);
            _music.PlayMusic(request);
        }
    }
}

void AudioListenerInitializer::Initialize() {
    Platform::Engine::SceneObject& object = _host.CreateObject(ObjectName);
    // The entity made below keeps a reference to this listener, so the object has to outlive the
    // scene it was created in.
    object.DontDestroyOnLoad();
    auto& listener = object.AddBehaviour<Platform::Audio::AudioListener>();
    for (Platform::Audio::AudioEngine* engine : _engines) engine->Add(listener);
    Platform::InsertionOrderedMap<ESoundMixerType, ::Audio::AudioMixerGroupRef> groups;
    for (const ::Audio::AudioMixerEntry& entry : _asset.AudioMixers) {
        // Checked before the insert, so a type listed twice stops the start-up instead of one
        // group quietly winning.
        if (groups.Find(entry.Type) != nullptr) ::Databases::ThrowDuplicateKey(ToString(entry.Type));
        ::Audio::AudioMixerGroupRef group = _mixer.FindGroup(entry.Mixer);
        if (!group)
            throw Platform::Exception("[AudioListenerInitializer] The mixer \"" + _mixer.Name() + "\" has no group \"" +
                                      entry.Mixer + "\" for " + ToString(entry.Type));
        groups.Insert(entry.Type, std::move(group));
    }
    // Created only after every group has been found, so a throw above leaves no half-filled entity
    // in the context.
    SoundEntity& entity = *_context.CreateEntity();
    entity.AddAudioListener(object.GetBehaviourRefTo(listener));
    entity.AddAudioMixers(std::move(groups));
}

void AudioListenerSetPositionSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    // Each early return leaves the listener where it was last placed.
    if (player == nullptr || !_game.hasActualCamera() || !player->hasPosition()) return;
    Platform::Cameras::Camera* camera = _game.actualCamera().Reference.Get();
    SoundEntity* entity = _context.audioListenerEntity();
    if (camera == nullptr || entity == nullptr) return;
    Platform::Audio::AudioListener* listener = entity->audioListener().Value.Get();
    if (listener == nullptr) return;
    const Platform::Vector3 feet = player->position().Vector;
    const Platform::Engine::WorldPose view = Platform::Engine::PoseOf(camera->Owner());
    // A camera exactly at the head gives no direction: the listener then stays at the feet.
    const Platform::Vector3 direction = (view.position - (feet + Platform::Vector3{0.0f, 1.0f, 0.0f})).Normalized();
    Platform::Engine::SceneObject& object = listener->Owner();
    // The direction is measured from a point 1 unit above the feet but applied from the feet. With
    // feet at (0, 0, 0) and the camera at (0, 1, -10) the direction is (0, 0, -1), which puts the
    // listener at (0, 0, -3).
    Platform::Engine::SetWorldPosition(object, feet + direction * Distance);
    Platform::Engine::SetWorldRotation(object, view.rotation);
}

} // namespace Ecs::Sound
