// Hand-written members of Ecs.Structures.TimestampComponent.
operator double() const { return Value; }
