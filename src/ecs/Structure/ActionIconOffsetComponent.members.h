// Hand-written members of Ecs.Structures.ActionIconOffsetComponent.
operator const ::Platform::Vector3&() const { return Vector; }
