// Hand-written members of Ecs.Games.AnimationWeaponComponent.
std::string ToString(std::string_view) const override { return "AW[" + ::Ecs::Games::ToString(Current) + "]"; }
