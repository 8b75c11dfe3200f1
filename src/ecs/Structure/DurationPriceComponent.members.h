// Hand-written members of Ecs.Structures.DurationPriceComponent.
operator double() const { return Value; }
