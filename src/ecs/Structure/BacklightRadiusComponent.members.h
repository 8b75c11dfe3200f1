// Hand-written members of Ecs.Structures.BacklightRadiusComponent.
operator float() const { return Value; }
