// Hand-written members of Ecs.Games.WeaponNextComponent.
std::string ToString(std::string_view) const override { return "WeaponNext[" + ::Ecs::Shared::ToString(Type) + "]"; }
