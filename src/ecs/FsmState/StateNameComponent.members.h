// Hand-written members of Ecs.Fsm.StateNameComponent.
std::string ToString(std::string_view) const override { return Value; }
operator const std::string&() const { return Value; }
