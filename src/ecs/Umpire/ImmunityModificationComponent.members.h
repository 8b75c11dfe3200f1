// Hand-written members of Ecs.Umpire.ImmunityModificationComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
