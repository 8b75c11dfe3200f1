// Hand-written members of Ecs.Quests.KeyComponent.
std::string ToString(std::string_view) const override { return "Key[" + Value + "]"; }
