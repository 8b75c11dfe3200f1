// Hand-written members of Ecs.Structures.SpawnModeComponent.
std::string ToString(std::string_view) const override {
    // Value 2 gives SpawnMode[RandomQueue], the name coming from the table in SpawnModeText.
    return "SpawnMode[" + ::Ecs::Structures::Texts::SpawnModeText(Value) + "]";
}
operator ::Ecs::Structures::ESpawnMode() const { return Value; }
