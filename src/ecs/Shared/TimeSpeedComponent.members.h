// Hand-written members of Ecs.Shared.TimeSpeedComponent.
std::string ToString(std::string_view) const override { return "TimeSpeed[" + Logging::NumberText(Value) + "]"; }
