// Hand-written members of Ecs.Structures.InteractedByComponent.
operator std::int32_t() const { return static_cast<std::int32_t>(Id); }
