// Hand-written members of Ecs.Structures.StructureComponent.
std::string ToString(std::string_view) const override {
    // Type 5 gives Structure[Door]; the table in StructureTypeText supplies the name.
    return "Structure[" + ::Ecs::Structures::Texts::StructureTypeText(Type) + "]";
}
operator ::Ecs::Structures::EStructureType() const { return Type; }
