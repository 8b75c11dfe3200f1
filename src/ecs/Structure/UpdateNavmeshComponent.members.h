// Hand-written members of Ecs.Structures.UpdateNavmeshComponent.
operator const ::Platform::Physics::Bounds&() const { return Bounds; }
