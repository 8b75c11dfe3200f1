// Hand-written members of Ecs.Duderos.HintTypeComponent.
std::string ToString(std::string_view) const override { return "HintType[" + ::Ecs::Duderos::ToString(Type) + "]"; }
