// Hand-written members of Ecs.Structures.IconIdComponent.
std::string ToString(std::string_view) const override { return "Icon[" + Value + "]"; }
operator const std::string&() const { return Value; }
