// Hand-written members of Ecs.Games.AgentSoundsComponent.
// The sound for a name, or SoundId::None when the creature has none; never adds the name.
::Audio::SoundId Get(::Ecs::Sound::EAgentSoundName name) const {
    const ::Audio::SoundId* found = Value.Find(name);
    return found ? *found : ::Audio::SoundId::None();
}
