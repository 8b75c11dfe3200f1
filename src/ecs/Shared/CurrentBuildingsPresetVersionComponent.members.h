// Hand-written members of Ecs.Shared.CurrentBuildingsPresetVersionComponent.
std::string ToString(std::string_view) const override {
    return "CurrentBuildingsPreset[" + std::to_string(Value) + "]";
}
