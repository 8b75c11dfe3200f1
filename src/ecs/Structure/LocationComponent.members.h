// Hand-written members of Ecs.Structures.LocationComponent.
std::string ToString(std::string_view) const override { return "Location[" + Value + "]"; }
operator const std::string&() const { return Value; }
