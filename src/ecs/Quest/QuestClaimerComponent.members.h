// Hand-written members of Ecs.Quests.QuestClaimerComponent.
std::string ToString(std::string_view) const override { return "Claimer[" + Value + "]"; }
