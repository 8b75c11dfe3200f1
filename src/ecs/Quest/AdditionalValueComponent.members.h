// Hand-written members of Ecs.Quests.AdditionalValueComponent.
std::string ToString(std::string_view) const override { return "AdditionalKey[" + Value + "]"; }
