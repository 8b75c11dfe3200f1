// Hand-written members of Ecs.Umpire.ThirstTickComponent.
operator std::int64_t() const { return Timestamp; }
