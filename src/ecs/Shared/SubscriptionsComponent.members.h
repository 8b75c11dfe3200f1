// Hand-written members of Ecs.Shared.SubscriptionsComponent.
std::string ToString(std::string_view) const override { return "Subscriptions[" + std::to_string(List.size()) + "]"; }
