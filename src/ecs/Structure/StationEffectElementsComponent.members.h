// Hand-written members of Ecs.Structures.StationEffectElementsComponent.
std::string ToString(std::string_view) const override {
    return "EffectElements[" + std::to_string(::Ecs::Structures::Texts::CountOf(List)) + "]";
}
