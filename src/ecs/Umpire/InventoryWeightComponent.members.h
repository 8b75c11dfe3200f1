// Hand-written members of Ecs.Umpire.InventoryWeightComponent.
std::string ToString(std::string_view) const override {
    return "InventoryWeight[" + ::Logging::NumberText(Current) + "]";
}
// Reading the component as a float gives Current, the number ToString prints.
operator float() const { return Current; }
