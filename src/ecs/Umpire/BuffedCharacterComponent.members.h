// Hand-written members of Ecs.Umpire.BuffedCharacterComponent.
operator const std::shared_ptr<::Ecs::Umpire::BuffedCharacter>&() const { return Reference; }
