// Hand-written members of Ecs.Umpire.ExperienceComponent.
std::string ToString(std::string_view) const override { return "Experience[" + ::Logging::NumberText(Value) + "]"; }
operator float() const { return Value; }
