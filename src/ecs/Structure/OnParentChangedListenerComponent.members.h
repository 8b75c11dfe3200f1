// Hand-written members of Ecs.Structures.OnParentChangedListenerComponent.
operator ::Ecs::Structures::IOnParentChangedListener*() const { return Reference; }
