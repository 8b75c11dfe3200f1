// Hand-written members of Ecs.Structures.SpawnLastTimeComponent.
operator float() const { return Value; }
