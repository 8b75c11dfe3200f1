// Hand-written members of Ecs.Duderos.QuestIdValueComponent.
std::string ToString(std::string_view) const override { return "QuestId[" + Id.ToString() + "]"; }
