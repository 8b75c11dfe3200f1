// Hand-written members of Ecs.Duderos.PopupBlockTypeComponent.
std::string ToString(std::string_view) const override {
    return "PopupBlockType[" + ::Ecs::Duderos::Texts::PopupBlockText(Type) + "]";
}
