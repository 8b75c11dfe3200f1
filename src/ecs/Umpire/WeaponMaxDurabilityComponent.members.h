// Hand-written members of Ecs.Umpire.WeaponMaxDurabilityComponent.
std::string ToString(std::string_view) const override {
    return "WeaponMaxDurability[" + ::Logging::NumberText(Value) + "]";
}
// Implicit, so the component can stand directly where a float is expected.
operator float() const { return Value; }
