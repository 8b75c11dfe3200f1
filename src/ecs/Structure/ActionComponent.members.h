// Hand-written members of Ecs.Structures.ActionComponent.
std::string ToString(std::string_view) const override {
    // The string_view argument is ignored, so every format gives the same text.
    return "Action[" + ::Ecs::Structures::Texts::ActionTypeText(Type) + "]";
}
operator ::Plan::EActionType() const { return Type; }
