// Hand-written members of TestEcs.NameComponent.
std::string ToString(std::string_view) const override { return Value; }
