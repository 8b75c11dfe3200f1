// Hand-written members of Ecs.Structures.ResourceNameComponent.
std::string ToString(std::string_view) const override {
    // Value 1 is Tree in the ResourceNameText table, so the label reads ResourceName[Tree].
    return "ResourceName[" + ::Ecs::Structures::Texts::ResourceNameText(Value) + "]";
}
operator ::Ecs::Structures::EResourceName() const { return Value; }
