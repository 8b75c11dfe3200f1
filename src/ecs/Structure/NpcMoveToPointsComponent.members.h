// Hand-written members of Ecs.Structures.NpcMoveToPointsComponent.
operator const std::shared_ptr<std::vector<::Ecs::Structures::PointEntry>>&() const { return List; }
