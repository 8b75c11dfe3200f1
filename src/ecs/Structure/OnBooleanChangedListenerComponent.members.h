// Hand-written members of Ecs.Structures.OnBooleanChangedListenerComponent.
operator ::Ecs::Structures::IOnBooleanChangedListener*() const { return Reference; }
