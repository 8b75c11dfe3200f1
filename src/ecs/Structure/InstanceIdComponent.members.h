// Hand-written members of Ecs.Structures.InstanceIdComponent.
operator std::int32_t() const { return Value; }
