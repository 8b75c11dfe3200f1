// Hand-written members of Ecs.Quests.ConditionOwnerComponent.
operator const ::Ecs::Quests::QuestId&() const { return Quest; }
