// Hand-written members of Ecs.Structures.AngryTargetsComponent.
operator const std::shared_ptr<std::vector<::InstanceId>>&() const { return List; }
