// Hand-written members of Ecs.Umpire.MutationsComponent.
// The count, or nothing when the list is absent.
std::string ToString(std::string_view) const override {
    return "Mutations[" + (List ? std::to_string(List->size()) : std::string()) + "]";
}
operator const std::shared_ptr<std::vector<std::shared_ptr<::Ecs::Umpire::IMutation>>>&() const { return List; }
// The first mutation with that name and level, or none.
std::shared_ptr<::Ecs::Umpire::IMutation> Get(const ::Ecs::Umpire::MutationId& name, std::int32_t level) const {
    if (!List) return nullptr;
    for (const auto& mutation : *List)
        if (mutation && mutation->Name() == name && mutation->Level() == level) return mutation;
    return nullptr;
}
