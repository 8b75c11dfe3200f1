// Hand-written members of Ecs.Shared.CompensationItemsComponent.
std::string ToString(std::string_view) const override {
    return "CompensationItems[" + std::to_string(List.size()) + "]";
}
