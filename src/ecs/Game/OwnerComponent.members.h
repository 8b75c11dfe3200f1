// Hand-written members of Ecs.Handlers.OwnerComponent.
std::string ToString(std::string_view) const override { return "Owner[" + Id.ToString() + "]"; }
