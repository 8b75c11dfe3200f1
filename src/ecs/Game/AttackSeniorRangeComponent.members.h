// Hand-written members of Ecs.Games.AttackSeniorRangeComponent.
std::string ToString(std::string_view) const override {
    return "AttackSeniorRange[" + ::Ecs::Games::Texts::Number(Value) + "]";
}
