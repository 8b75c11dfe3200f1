// Hand-written members of Ecs.Structures.ColliderComponent.
operator const ::Ecs::Games::ColliderRef&() const { return Component; }
