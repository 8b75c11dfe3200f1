// Hand-written members of Ecs.Structures.HiddenTargetComponent.
operator const std::shared_ptr<std::vector<::InstanceId>>&() const { return List; }
