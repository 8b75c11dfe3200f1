// Hand-written members of Ecs.Structures.TimeTickComponent.
operator double() const { return Value; }
