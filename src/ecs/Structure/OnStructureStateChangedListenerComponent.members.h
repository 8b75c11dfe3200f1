// Hand-written members of Ecs.Structures.OnStructureStateChangedListenerComponent.
operator ::Ecs::Structures::IOnStructureStateChangedListener*() const { return Reference; }
