// Hand-written members of Ecs.Structures.SpawnLoopCountComponent.
operator std::int32_t() const { return Value; }
