// Hand-written members of Ecs.Duderos.PurchaseMethodComponent.
std::string ToString(std::string_view) const override { return "PurchaseMethod:[" + ::Trade::ToString(Type) + "]"; }
