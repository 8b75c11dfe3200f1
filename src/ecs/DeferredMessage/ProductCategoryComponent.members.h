// Hand-written members of Ecs.DeferredMessage.ProductCategoryComponent.
std::string ToString(std::string_view) const override { return "ProductCategory[" + ::Trade::ToString(Value) + "]"; }
