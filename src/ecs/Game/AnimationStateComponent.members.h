// Hand-written members of Ecs.Games.AnimationStateComponent.
std::string ToString(std::string_view) const override {
    return "AnState[" + ::Ecs::Humans::Enums::ToString(Status) + "]";
}
