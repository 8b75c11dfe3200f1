// Hand-written members of Ecs.Games.LoudnessComponent.
operator float() const { return Amount; }
