// Hand-written members of Ecs.Structures.SlotsComponent.
std::string ToString(std::string_view) const override { return "Slots:" + std::to_string(Value); }
operator std::int32_t() const { return Value; }
