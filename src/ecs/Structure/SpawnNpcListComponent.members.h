// Hand-written members of Ecs.Structures.SpawnNpcListComponent.
operator const std::shared_ptr<std::vector<::Ecs::Npc::NpcId>>&() const { return List; }
