// Hand-written members of Ecs.Umpire.StaminaComponent.
std::string ToString(std::string_view) const override { return "Stamina[" + ::Logging::NumberText(Value) + "]"; }
operator float() const { return Value; }
