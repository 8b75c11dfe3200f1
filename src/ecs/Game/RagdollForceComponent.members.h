// Hand-written members of Ecs.Games.RagdollForceComponent.
std::string ToString(std::string_view) const override {
    return "RagdollForce[" + ::Ecs::Games::Texts::VectorText(Value) + "]";
}
