// Hand-written members of Ecs.Structures.CurrentStructureStateComponent.
std::string ToString(std::string_view) const override {
    return "StructureState[" + ::Ecs::Structures::Texts::StructureStateText(State) + "]";
}
// Returns the state by value, so a caller's copy doesn't follow later changes.
operator ::Ecs::Structures::EStructureState() const { return State; }
