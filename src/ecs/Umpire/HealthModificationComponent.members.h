// Hand-written members of Ecs.Umpire.HealthModificationComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
