// Hand-written members of Ecs.Structures.QuestCompleteDependencyComponent.
operator const ::Ecs::Quests::QuestId&() const { return Id; }
