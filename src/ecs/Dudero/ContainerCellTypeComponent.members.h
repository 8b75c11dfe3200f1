// Hand-written members of Ecs.Duderos.ContainerCellTypeComponent.
std::string ToString(std::string_view) const override {
    // The member ToString hides free functions of that name, so the enum's printer needs its full
    // qualification.
    return "ContainerCellType[" + ::Ui::Organizers::ToString(Type) + "]";
}
// Not explicit, so the component can stand where the enum is expected.
operator ::Ui::Organizers::EContainerCellType() const { return Type; }
