// Hand-written members of Ecs.Umpire.HungerModificationComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
