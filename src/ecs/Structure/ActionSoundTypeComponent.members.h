// Hand-written members of Ecs.Structures.ActionSoundTypeComponent.
std::string ToString(std::string_view) const override {
    // The label drops the "Action" prefix, so the text starts with "SoundType[".
    return "SoundType[" + ::Ecs::Structures::Texts::ActionSoundTypeText(Type) + "]";
}
operator ::Ecs::Sound::EActionSoundType() const { return Type; }
