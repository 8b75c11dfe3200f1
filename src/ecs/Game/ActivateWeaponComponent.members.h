// Hand-written members of Ecs.Games.ActivateWeaponComponent.
std::string ToString(std::string_view) const override {
    return "ActivateWeapon[" + ::Ecs::Shared::ToString(Type) + "]";
}
