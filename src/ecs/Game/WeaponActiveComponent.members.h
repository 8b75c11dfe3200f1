// Hand-written members of Ecs.Games.WeaponActiveComponent.
std::string ToString(std::string_view) const override { return "WeaponActive[" + ::Ecs::Shared::ToString(Type) + "]"; }
