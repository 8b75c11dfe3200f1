// Hand-written members of Ecs.Quests.QuestIdComponent.
std::string ToString(std::string_view) const override { return Value.ToString(); }
operator const ::Ecs::Quests::QuestId&() const { return Value; }
