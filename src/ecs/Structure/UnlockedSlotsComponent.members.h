// Hand-written members of Ecs.Structures.UnlockedSlotsComponent.
std::string ToString(std::string_view) const override { return "UnlockedSlots:" + std::to_string(Value); }
operator std::int32_t() const { return Value; }
