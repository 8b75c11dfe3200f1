// Hand-written members of Ecs.Quests.ConditionComponent.
std::string ToString(std::string_view) const override { return ::Ecs::Quests::ToString(Type); }
operator ::Ecs::Quests::EQuestCondition() const { return Type; }
