// Hand-written members of Ecs.Quests.ProgressComponent.
operator double() const { return Value; }
// Progress runs from 0 to 1; reaching 1 means done.
bool IsActive() const { return Value >= 1.0; }
