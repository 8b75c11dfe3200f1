// Hand-written members of Ecs.Quests.BlockedUpdateLocationsComponent.
std::string ToString(std::string_view) const override {
    return "BlockedUpdateLocations[" + std::to_string(List.size()) + "]";
}
