// Hand-written members of Ecs.Quests.DemandComponent.
operator double() const { return Value; }
