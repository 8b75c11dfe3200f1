// Hand-written members of Ecs.Shared.TimeOfDayProgressComponent.
std::string ToString(std::string_view) const override { return "TimeOfDayProgress[" + Logging::NumberText(Percent) + "]"; }
