// Hand-written members of Ecs.Structures.StationLevelComponent.
std::string ToString(std::string_view) const override { return "StationLevel[" + std::to_string(Value) + "]"; }
operator std::int32_t() const { return Value; }
