// Hand-written members of Ecs.Structures.PointOfViewComponent.
operator ::Ecs::Structures::EPointOfView() const { return Value; }
