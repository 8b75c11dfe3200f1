// Hand-written members of Ecs.Structures.LastCollisionExitComponent.
operator const ::Ecs::Games::ColliderRef&() const { return Collider; }
