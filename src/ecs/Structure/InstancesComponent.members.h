// Hand-written members of Ecs.Structures.InstancesComponent.
operator const std::shared_ptr<std::vector<std::int32_t>>&() const { return List; }
