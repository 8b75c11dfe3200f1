// Hand-written members of Ecs.Games.LookAtComponent.
operator const ::Platform::Vector3&() const { return Position; }
