// Hand-written members of Ecs.Structures.BlockedTargetComponent.
operator const std::shared_ptr<std::vector<::InstanceId>>&() const { return List; }
