// Hand-written members of Ecs.Games.SubordinateOffsetComponent.
operator const ::Platform::Vector2&() const { return Value; }
