// Hand-written members of Ecs.Structures.ToolComponent.
std::string ToString(std::string_view) const override {
    return "Tool.[" + ::Ecs::Structures::Texts::ToolTypeText(Type) + "]";
}
// Not explicit, so the component can stand wherever an EToolType is expected.
operator ::Zelk::Storekeeper::EToolType() const { return Type; }
