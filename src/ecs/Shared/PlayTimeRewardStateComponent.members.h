// Hand-written members of Ecs.Shared.PlayTimeRewardStateComponent.
std::string ToString(std::string_view) const override {
    return "PlayTimeRewardState[" + ::Ui::PlayTimeReward::ToString(Value) + "]";
}
