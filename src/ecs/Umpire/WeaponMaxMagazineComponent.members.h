// Hand-written members of Ecs.Umpire.WeaponMaxMagazineComponent.
std::string ToString(std::string_view) const override {
    // The parameter is unnamed and unused; the text depends on Value alone.
    return "WeaponMaxMagazine[" + ::Logging::NumberText(Value) + "]";
}
operator float() const { return Value; }
