// Hand-written members of Ecs.Structures.FloatComponent.
operator float() const { return Value; }
