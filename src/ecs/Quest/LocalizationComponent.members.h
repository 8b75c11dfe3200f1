// Hand-written members of Ecs.Quests.LocalizationComponent.
std::string ToString(std::string_view) const override { return "Localization[" + Key + "]"; }
