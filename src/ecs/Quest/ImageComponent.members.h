// Hand-written members of Ecs.Quests.ImageComponent.
std::string ToString(std::string_view) const override { return "Sprite[" + Value + "]"; }
