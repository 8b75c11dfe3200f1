// Hand-written members of Ecs.Umpire.ThirstModificationComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
