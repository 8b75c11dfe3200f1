// Hand-written members of Ecs.Structures.DurationComponent.
operator float() const { return Value; }
