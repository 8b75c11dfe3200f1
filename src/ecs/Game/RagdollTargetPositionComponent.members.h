// Hand-written members of Ecs.Games.RagdollTargetPositionComponent.
std::string ToString(std::string_view) const override {
    return "RagdollTargetPosition[" + ::Ecs::Games::Texts::VectorText(Value) + "]";
}
