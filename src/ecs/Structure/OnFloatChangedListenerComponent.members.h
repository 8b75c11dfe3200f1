// Hand-written members of Ecs.Structures.OnFloatChangedListenerComponent.
operator ::Ecs::Structures::IOnFloatChangedListener*() const { return Reference; }
