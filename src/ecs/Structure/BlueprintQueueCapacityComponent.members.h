// Hand-written members of Ecs.Structures.BlueprintQueueCapacityComponent.
// The slots usable now, not the total.
operator std::int32_t() const { return Current; }
