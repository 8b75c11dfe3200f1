// Hand-written members of Ecs.Games.LastWeaponComponent.
std::string ToString(std::string_view) const override { return "LastWeapon[" + ::Ecs::Shared::ToString(Type) + "]"; }
