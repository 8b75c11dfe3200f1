// The sound systems: clips, play and stop, volumes, the listener and the agents' voices, as the installers bind them.

#include "creatures/sound/AgentSoundSystems.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/SoundSceneSystems.h"
#include "creatures/sound/SoundSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterSound2(Composition::Registry& registry) {
    registry.Add<Ecs::Sound::AudioListenerInitializer>("AudioListenerInitializer");
    // Carries out the destruction that the other systems only flag, so without it finished and
    // rejected requests would stay in the sound context.
    registry.Add<Ecs::Sound::SoundCleanSystem>("SoundCleanSystem");
    registry.Add<Ecs::Sound::CreateClipSystem>("CreateClipSystem");
    // Shares its Needs struct and its completion step with CreateClipSystem, so a change to either
    // affects both.
    registry.Add<Ecs::Sound::ReplaceActionSoundNameWithSoundIdSystem>("ReplaceActionSoundNameWithSoundIdSystem");
    registry.Add<Ecs::Sound::SoundPlaySystem>("SoundPlaySystem");
    // Takes a list of every ISoundProvider, here the two bound on the next lines. A new channel
    // needs its own provider registered beside them.
    registry.Add<Ecs::Sound::SoundPlayFacade>("SoundPlayFacade");
    // The order of the two providers does not decide who plays: one accepts only the Music type
    // and the other only the Sound type, so a request reaches at most one of them.
    registry.Add<Ecs::Sound::MusicSoundProvider>("MusicSoundProvider");
    registry.Add<Ecs::Sound::GameplaySoundProvider>("GameplaySoundProvider");
    registry.Add<Ecs::Sound::StopSoundSystem>("StopSoundSystem");
    registry.Add<Ecs::Sound::PlaySceneThemeSystem>("PlaySceneThemeSystem");
    // Counterpart of PlaySceneThemeSystem: one raises the music volume on load, the other lowers
    // it on unload.
    registry.Add<Ecs::Sound::StopSceneThemeSystem>("StopSceneThemeSystem");
    registry.Add<Ecs::Sound::ChangeSoundVolumeSystem>("ChangeSoundVolumeSystem");
    registry.Add<Ecs::Sound::ChangeMusicVolumeSystem>("ChangeMusicVolumeSystem");
    registry.Add<Ecs::Sound::AudioListenerSetPositionSystem>("AudioListenerSetPositionSystem");
    registry.Add<Ecs::Sound::AgentSoundsSystem>("AgentSoundsSystem");
    registry.Add<Ecs::Sound::AgentHostileSoundSystem>("AgentHostileSoundSystem");
    registry.Add<Ecs::Sound::AgentScaredSoundSystem>("AgentScaredSoundSystem");
    registry.Add<Ecs::Sound::AgentRetreatSoundSystem>("AgentRetreatSoundSystem");
    registry.Add<Ecs::Sound::AgentDeadSoundSystem>("AgentDeadSoundSystem");
    registry.Add<Ecs::Sound::AgentPatrolSoundSystem>("AgentPatrolSoundSystem");
    registry.Add<Ecs::Sound::AgentDamagedSoundSystem>("AgentDamagedSoundSystem");
    registry.Add<Ecs::Sound::ReloadWeaponSoundSystem>("ReloadWeaponSoundSystem");
}

} // namespace Registries
