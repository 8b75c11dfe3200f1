// Hand-written members of Ecs.Structures.LocalIlluminationIdComponent.
std::string ToString(std::string_view) const override { return "LocalIlluminationId[" + Value.ToString() + "]"; }
// No copy is made, so a later change to Value shows through the reference.
operator const ::Ecs::Structures::TimesOfDay::LocalIlluminationId&() const { return Value; }
