// Hand-written members of Ecs.Shared.LastWeaponTypeComponent.
std::string ToString(std::string_view) const override {
    return "LastWeaponType[" + ::Ecs::Shared::ToString(Type) + "]";
}
