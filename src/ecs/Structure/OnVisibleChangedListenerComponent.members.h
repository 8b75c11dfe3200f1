// Hand-written members of Ecs.Structures.OnVisibleChangedListenerComponent.
operator ::Ecs::Structures::IOnVisibleChangedListener*() const { return Reference; }
