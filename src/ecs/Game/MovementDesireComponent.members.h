// Hand-written members of Ecs.Games.MovementDesireComponent.
// A stick or path push too small to act on counts as none.
bool NotZero() const { return Direction.x * Direction.x + Direction.y * Direction.y > 0.01f; }
