// Hand-written members of Ecs.Structures.SpawnNpcCountComponent.
operator std::int32_t() const { return Value; }
