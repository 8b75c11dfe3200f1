// Hand-written members of Ecs.Duderos.WorldPositionComponent.
operator const ::Platform::Vector3&() const { return Position; }
