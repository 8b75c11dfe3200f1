// Hand-written members of Ecs.Games.MoveAxisComponent.
operator const ::Platform::Vector2&() const { return Position; }
