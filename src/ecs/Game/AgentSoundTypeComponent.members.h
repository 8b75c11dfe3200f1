// Hand-written members of Ecs.Games.AgentSoundTypeComponent.
std::string ToString(std::string_view) const override { return "AgentSoundType[" + ::Ecs::Sound::ToString(Type) + "]"; }
// Implicit, so the component can be passed directly where its enum is expected.
operator ::Ecs::Sound::EAgentSoundType() const { return Type; }
