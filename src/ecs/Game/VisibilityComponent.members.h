// Hand-written members of Ecs.Games.VisibilityComponent.
operator float() const { return Amount; }
