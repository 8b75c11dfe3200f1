// Hand-written members of Ecs.Structures.GlobalIlluminationIdComponent.
std::string ToString(std::string_view) const override { return "GlobalIlluminationId[" + Value.ToString() + "]"; }
// Hands out Value by reference, so the result must not outlive the component.
operator const ::Ecs::Structures::TimesOfDay::GlobalIlluminationId&() const { return Value; }
