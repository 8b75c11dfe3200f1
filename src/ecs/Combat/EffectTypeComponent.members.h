// Hand-written members of Ecs.Combat.EffectTypeComponent.
std::string ToString(std::string_view) const override {
    // The full qualification reaches the enum's free function, which this member's own name would
    // hide.
    return "CombatEffectType:[" + ::Ecs::Combat::ToString(Value) + "]";
}
operator ::Ecs::Combat::ECombatEffectType() const { return Value; }
