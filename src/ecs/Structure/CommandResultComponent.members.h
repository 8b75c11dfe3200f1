// Hand-written members of Ecs.Structures.CommandResultComponent.
std::string ToString(std::string_view) const override {
    return "CommandResult[" + ::Ecs::Structures::Texts::BoolText(Success) + "]";
}
// Testing the component in a condition reads Success, not whether it exists.
operator bool() const { return Success; }
