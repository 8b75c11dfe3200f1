// Hand-written members of Ecs.Structures.PointOfInterestComponent.
operator const ::Platform::Vector3&() const { return Position; }
