// Hand-written members of Ecs.Umpire.AppliedDamageComponent.
operator const std::shared_ptr<std::vector<::Ecs::Umpire::DamageApplied>>&() const { return List; }
