// Hand-written members of Ecs.Umpire.PowerComponent.
std::string ToString(std::string_view) const override { return "Power[" + std::to_string(Value) + "]"; }
operator std::int32_t() const { return Value; }
