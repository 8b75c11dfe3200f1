// Hand-written members of Ecs.Games.DestinationComponent.
operator const ::Platform::Vector3&() const { return Position; }
