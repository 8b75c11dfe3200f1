// Hand-written members of Ecs.Umpire.LifestealComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
