// Hand-written members of Ecs.Umpire.AdditionalStackSizeComponent.
std::string ToString(std::string_view) const override { return "AdditionalStackSize[" + std::to_string(Value) + "]"; }
// Converts implicitly, so the component can be used directly in integer arithmetic.
operator std::int32_t() const { return Value; }
