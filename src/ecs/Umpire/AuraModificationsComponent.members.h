// Hand-written members of Ecs.Umpire.AuraModificationsComponent.
operator const std::shared_ptr<std::vector<::Ecs::Umpire::AuraModification>>&() const { return List; }
