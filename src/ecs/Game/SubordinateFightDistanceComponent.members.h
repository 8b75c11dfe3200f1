// Hand-written members of Ecs.Games.SubordinateFightDistanceComponent.
float Squared() const { return Value * Value; }
