// Hand-written members of Ecs.Games.RagdollComponent.
std::string ToString(std::string_view) const override { return "RagdollActive[" + ::Ecs::Games::ToString(Value) + "]"; }
