// Hand-written members of Ecs.Umpire.HungerComponent.
std::string ToString(std::string_view) const override { return "Hunger[" + ::Logging::NumberText(Value) + "]"; }
operator float() const { return Value; }
