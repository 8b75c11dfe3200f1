// Hand-written members of Ecs.Quests.StartEventComponent.
std::string ToString(std::string_view) const override { return "StartEvent[" + Value + "]"; }
