// Hand-written members of Ecs.Structures.BacklightOffsetComponent.
operator const ::Platform::Vector3&() const { return Vector; }
