// Hand-written members of Gen.NameComponent.
std::string ToString(std::string_view) const override { return Value; }
