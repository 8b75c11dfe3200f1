// Hand-written members of Ecs.Structures.ActionIconPositionComponent.
operator const ::Platform::Vector3&() const { return Position; }
