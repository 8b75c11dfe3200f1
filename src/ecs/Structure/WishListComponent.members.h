// Hand-written members of Ecs.Structures.WishListComponent.
std::string ToString(std::string_view) const override {
    return "WishList:" + std::to_string(::Ecs::Structures::Texts::CountOf(List));
}
// Returns the component's own pointer by reference; a copy of it shares the list.
operator const std::shared_ptr<std::vector<::Blueprints::BlueprintId>>&() const { return List; }
