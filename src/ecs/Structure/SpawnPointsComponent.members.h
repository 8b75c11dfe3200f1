// Hand-written members of Ecs.Structures.SpawnPointsComponent.
operator const std::shared_ptr<std::vector<::Ecs::Structures::PointEntry>>&() const { return List; }
