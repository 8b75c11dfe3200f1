// Hand-written members of Ecs.Structures.ReppellerComponent.
std::string ToString(std::string_view) const override {
    return "Reppeller[" + ::Ecs::Structures::Texts::RepplerFormText(Form) + "]";
}
