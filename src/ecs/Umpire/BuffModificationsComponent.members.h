// Hand-written members of Ecs.Umpire.BuffModificationsComponent.
operator const std::shared_ptr<std::vector<::Ecs::Umpire::BuffModification>>&() const { return List; }
