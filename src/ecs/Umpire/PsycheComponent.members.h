// Hand-written members of Ecs.Umpire.PsycheComponent.
std::string ToString(std::string_view) const override { return "Psyche[" + ::Logging::NumberText(Value) + "]"; }
operator float() const { return Value; }
