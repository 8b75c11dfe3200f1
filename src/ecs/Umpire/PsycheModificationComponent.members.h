// Hand-written members of Ecs.Umpire.PsycheModificationComponent.
operator const std::shared_ptr<std::vector<float>>&() const { return List; }
