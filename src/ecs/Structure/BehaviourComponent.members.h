// Hand-written members of Ecs.Structures.BehaviourComponent.
operator const ::Ecs::Games::SceneBehaviourRef&() const { return Component; }
