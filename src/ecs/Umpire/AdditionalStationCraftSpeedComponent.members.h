// Hand-written members of Ecs.Umpire.AdditionalStationCraftSpeedComponent.
std::string ToString(std::string_view) const override {
    // The printed label lacks the leading "Additional", so search logs for StationCraftSpeed.
    return "StationCraftSpeed[" + ::Logging::NumberText(Value) + "]";
}
operator float() const { return Value; }
