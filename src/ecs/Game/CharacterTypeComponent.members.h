// Hand-written members of Ecs.Games.CharacterTypeComponent.
std::string ToString(std::string_view) const override {
    return "CharacterType[" + ::Ecs::Games::Texts::CharacterTypeText(Type) + "]";
}
