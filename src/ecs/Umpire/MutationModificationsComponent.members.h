// Hand-written members of Ecs.Umpire.MutationModificationsComponent.
operator const std::shared_ptr<std::vector<::Ecs::Umpire::MutationModification>>&() const { return List; }
