// Hand-written members of Ecs.Umpire.ToolMaxDurabilityComponent.
std::string ToString(std::string_view) const override {
    return "ToolMaxDurability[" + ::Logging::NumberText(Value) + "]";
}
// Returns a copy, so a float taken earlier misses later changes to Value.
operator float() const { return Value; }
