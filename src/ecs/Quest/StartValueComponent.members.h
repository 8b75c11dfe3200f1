// Hand-written members of Ecs.Quests.StartValueComponent.
operator double() const { return Value; }
