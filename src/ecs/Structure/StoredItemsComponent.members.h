// Hand-written members of Ecs.Structures.StoredItemsComponent.
std::string ToString(std::string_view) const override {
    // CountOf reads a null list as zero, so the label is then StoredItems:0.
    return "StoredItems:" + std::to_string(::Ecs::Structures::Texts::CountOf(Items));
}
operator const std::shared_ptr<std::vector<::Blueprints::Ingredient>>&() const { return Items; }
