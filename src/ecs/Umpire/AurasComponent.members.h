// Hand-written members of Ecs.Umpire.AurasComponent.
// The count, or nothing when the list is absent.
std::string ToString(std::string_view) const override {
    return "Auras[" + (List ? std::to_string(List->size()) : std::string()) + "]";
}
operator const std::shared_ptr<std::vector<std::shared_ptr<::Ecs::Umpire::IAura>>>&() const { return List; }
// True when an aura of the list has that id.
bool Contains(std::string_view auraId) const { return Get(auraId) != nullptr; }
// The first aura with that id, or none.
std::shared_ptr<::Ecs::Umpire::IAura> Get(std::string_view auraId) const {
    if (!List) return nullptr;
    for (const auto& aura : *List)
        if (aura && aura->Id() == auraId) return aura;
    return nullptr;
}
