// Hand-written members of Ecs.Umpire.HungerTickComponent.
operator std::int64_t() const { return Timestamp; }
