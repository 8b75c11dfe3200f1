// Hand-written members of Ecs.Games.ExitCollisionsComponent.
operator std::int32_t() const { return Quantity; }
