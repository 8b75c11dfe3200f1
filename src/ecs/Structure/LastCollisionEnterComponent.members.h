// Hand-written members of Ecs.Structures.LastCollisionEnterComponent.
operator const ::Ecs::Games::ColliderRef&() const { return Collider; }
