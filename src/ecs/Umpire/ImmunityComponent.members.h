// Hand-written members of Ecs.Umpire.ImmunityComponent.
std::string ToString(std::string_view) const override { return "Immunity[" + ::Logging::NumberText(Value) + "]"; }
operator float() const { return Value; }
