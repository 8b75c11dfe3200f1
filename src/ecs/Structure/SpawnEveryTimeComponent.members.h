// Hand-written members of Ecs.Structures.SpawnEveryTimeComponent.
operator float() const { return Value; }
