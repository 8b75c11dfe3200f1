// Hand-written members of Ecs.Duderos.UiTypeComponent.
std::string ToString(std::string_view) const override { return "[" + ::Ecs::Duderos::Texts::UiTypeText(Value) + "]"; }
// Lets the component be compared with or passed as the enum directly.
operator ::Ecs::Duderos::EUiType() const { return Value; }
