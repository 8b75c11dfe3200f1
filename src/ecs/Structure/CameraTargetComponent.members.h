// Hand-written members of Ecs.Structures.CameraTargetComponent.
operator const ::Ecs::Games::TransformRef&() const { return Value; }
