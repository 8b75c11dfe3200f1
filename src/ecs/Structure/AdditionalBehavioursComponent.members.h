// Hand-written members of Ecs.Structures.AdditionalBehavioursComponent.
operator const std::shared_ptr<std::vector<::Ecs::Games::SceneBehaviourRef>>&() const { return References; }
