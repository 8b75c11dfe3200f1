// Hand-written members of Ecs.Umpire.ExperienceModificationComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
