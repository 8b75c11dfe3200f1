// Hand-written members of Ecs.Umpire.StaminaModificationComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
