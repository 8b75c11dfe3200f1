// Hand-written members of Ecs.Structures.ReferencesComponent.
operator const std::vector<::InstanceId>&() const { return List; }
