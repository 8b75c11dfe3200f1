// Hand-written members of Ecs.Games.ChangedToolToWeaponComponent.
operator ::Ecs::Shared::EWeaponType() const { return Type; }
