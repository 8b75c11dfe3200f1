// Hand-written members of Ecs.Structures.DurabilityPriceComponent.
operator float() const { return Value; }
