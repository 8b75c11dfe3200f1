// Hand-written members of Ecs.Umpire.BaseCharacterComponent.
operator const std::shared_ptr<::Ecs::Umpire::Character>&() const { return Reference; }
