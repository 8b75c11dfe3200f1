// Hand-written members of Ecs.Shared.TravelCostMultiplierComponent.
std::string ToString(std::string_view) const override { return "TravelCostMultiplier[" + Logging::NumberText(Value) + "]"; }
