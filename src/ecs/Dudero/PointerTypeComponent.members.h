// Hand-written members of Ecs.Duderos.PointerTypeComponent.
operator ::Ecs::Duderos::EPointerType() const { return Value; }
