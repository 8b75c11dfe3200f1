// Hand-written members of Ecs.Shared.QuestionnaireRewardComponent.
std::string ToString(std::string_view) const override {
    return "QuestionnaireReward[" + ::Ecs::Shared::ToString(State) + "]";
}
