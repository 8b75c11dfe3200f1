// Hand-written members of Ecs.Umpire.CharacterComponent.
operator const std::shared_ptr<::Ecs::Umpire::Character>&() const { return Reference; }
