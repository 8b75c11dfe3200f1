// Hand-written members of Ecs.Structures.ActionIdComponent.
std::string ToString(std::string_view) const override { return "ActionId[" + Value.ToString() + "]"; }
// Returns a reference into the component, valid only while the component lives.
operator const ::Ecs::Structures::ActionId&() const { return Value; }
