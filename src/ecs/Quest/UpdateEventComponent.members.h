// Hand-written members of Ecs.Quests.UpdateEventComponent.
std::string ToString(std::string_view) const override { return "UpdateEvent[" + Value + "]"; }
