// Hand-written members of Ecs.Structures.ActionRadiusComponent.
std::string ToString(std::string_view) const override {
    // The label is the shorter "Radius", not the component's full name.
    return "Radius[" + ::Ecs::Structures::Texts::Fixed1(Value) + "]";
}
operator float() const { return Value; }
