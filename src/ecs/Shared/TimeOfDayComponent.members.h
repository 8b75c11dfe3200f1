// Hand-written members of Ecs.Shared.TimeOfDayComponent.
std::string ToString(std::string_view) const override {
    return "TimeOfDay[" + ::Ecs::Structures::TimesOfDay::ToString(Value) + "]";
}
