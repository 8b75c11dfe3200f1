// Hand-written members of Ecs.Structures.BooleanComponent.
operator bool() const { return Value; }
