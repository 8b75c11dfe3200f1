// Hand-written members of Ecs.Structures.OnScreenComponent.
operator ::Ecs::Structures::EActionPriority() const { return Value; }
