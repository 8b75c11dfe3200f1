// Hand-written members of Ecs.Umpire.ThirstComponent.
std::string ToString(std::string_view) const override { return "Thirst[" + ::Logging::NumberText(Value) + "]"; }
operator float() const { return Value; }
