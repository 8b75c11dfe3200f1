// Hand-written members of Ecs.Structures.OnRotationChangedListenerComponent.
operator ::Ecs::Structures::IOnRotationChangedListener*() const { return Reference; }
