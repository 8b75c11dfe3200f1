// Hand-written members of Ecs.Shared.AdditionalBuildingsComponent.
std::string ToString(std::string_view) const override {
    return "AdditionalBuildings[" + std::to_string(List.size()) + "]";
}
