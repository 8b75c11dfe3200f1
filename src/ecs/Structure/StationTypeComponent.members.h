// Hand-written members of Ecs.Structures.StationTypeComponent.
std::string ToString(std::string_view) const override {
    // Type 3 gives StationType[Bed]; the name comes from the table in StationTypeText.
    return "StationType[" + ::Ecs::Structures::Texts::StationTypeText(Type) + "]";
}
operator ::Stations::EStationType() const { return Type; }
