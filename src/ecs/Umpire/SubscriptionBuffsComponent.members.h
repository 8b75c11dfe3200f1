// Hand-written members of Ecs.Umpire.SubscriptionBuffsComponent.
// The list is always there, also on a component nobody filled yet.
SubscriptionBuffsComponent() : List(std::make_shared<std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>>()) {}
std::string ToString(std::string_view) const override {
    return "SubscriptionBuffs[" + std::to_string(List ? List->size() : 0) + "]";
}
