// Hand-written members of Ecs.Quests.CompleteEventComponent.
std::string ToString(std::string_view) const override { return "CompleteEvent[" + Value + "]"; }
