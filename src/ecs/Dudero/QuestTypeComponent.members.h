// Hand-written members of Ecs.Duderos.QuestTypeComponent.
std::string ToString(std::string_view) const override {
    return "QuestType[" + ::Ecs::Quests::QuestTypeComponent::TypeName(Type) + "]";
}
