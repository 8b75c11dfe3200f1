// Hand-written members of Ecs.Games.CharacterAnimationTypeComponent.
std::string ToString(std::string_view) const override {
    return "CharacterAnimationType[" + ::Ecs::Games::ToString(Type) + "]";
}
