// Hand-written members of Ecs.Umpire.HealthComponent.
std::string ToString(std::string_view) const override { return "Health[" + ::Logging::NumberText(Value) + "]"; }
operator float() const { return Value; }
