// Hand-written members of Ecs.Games.SizeComponent.
operator const ::Platform::Vector3&() const { return Value; }
