// Hand-written members of Ecs.Umpire.MaxLevelComponent.
std::string ToString(std::string_view) const override { return "MaxLevel[" + std::to_string(Value) + "]"; }
operator std::int32_t() const { return Value; }
