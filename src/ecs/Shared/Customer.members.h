// Hand-written members of Ecs.Shared.Customer.
std::string ToString(std::string_view) const override { return "Customer" + ::Ecs::Shared::ToString(Type); }
