// Hand-written members of Ecs.Structures.CapturedNpcTransformComponent.
operator const ::Ecs::Games::TransformRef&() const { return Reference; }
