// Hand-written members of Ecs.Structures.MatrixComponent.
operator const ::Platform::Matrix4x4&() const { return Value; }
