// Hand-written members of Ecs.Structures.BurglarPositionsComponent.
operator const std::shared_ptr<std::vector<::Ecs::Lootbox::BurglarPositionBehaviourRef>>&() const { return Array; }
