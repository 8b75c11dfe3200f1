// Hand-written members of Ecs.Shared.PlayTimeRewardsProgressComponent.
std::string ToString(std::string_view) const override { return "PlayTimeRewardsProgress[" + Logging::NumberText(Value) + "]"; }
