// Hand-written members of Ecs.Duderos.ItemInstanceIdComponent.
std::string ToString(std::string_view) const override { return "InstanceId[" + Value.ToString() + "]"; }
// Returns a copy, so the result does not depend on the component's lifetime.
operator ::Zelk::Storekeeper::ItemInstanceId() const { return Value; }
