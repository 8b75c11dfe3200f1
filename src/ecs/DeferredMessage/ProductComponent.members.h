// Hand-written members of Ecs.DeferredMessage.ProductComponent.
std::string ToString(std::string_view) const override { return "Product[" + Id.ToString() + "]"; }
