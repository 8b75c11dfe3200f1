// Hand-written members of Ecs.Games.WeaponPreviousComponent.
std::string ToString(std::string_view) const override {
    return "WeaponLastItem[" + ::Ecs::Shared::ToString(Type) + "]";
}
