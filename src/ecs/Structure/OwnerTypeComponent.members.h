// Hand-written members of Ecs.Structures.OwnerTypeComponent.
std::string ToString(std::string_view) const override {
    return "OwnerType[" + ::Ecs::Structures::Texts::OwnerTypeText(Type) + "]";
}
// Gives the bare enum value, without the text that ToString wraps around it.
operator ::Ecs::Structures::EOwnerType() const { return Type; }
