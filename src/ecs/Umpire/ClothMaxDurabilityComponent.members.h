// Hand-written members of Ecs.Umpire.ClothMaxDurabilityComponent.
std::string ToString(std::string_view) const override {
    // NumberText formats the float; std::to_string would always print six decimals.
    return "ClothMaxDurability[" + ::Logging::NumberText(Value) + "]";
}
operator float() const { return Value; }
