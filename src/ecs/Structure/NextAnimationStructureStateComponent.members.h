// Hand-written members of Ecs.Structures.NextAnimationStructureStateComponent.
operator ::Ecs::Structures::EStructureAnimationType() const { return Value; }
