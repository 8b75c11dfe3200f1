// Hand-written members of Ecs.Structures.SpawnLoopIndexComponent.
operator std::int32_t() const { return Value; }
