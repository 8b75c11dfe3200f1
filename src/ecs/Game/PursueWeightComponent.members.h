// Hand-written members of Ecs.Games.PursueWeightComponent.
operator float() const { return Amount; }
