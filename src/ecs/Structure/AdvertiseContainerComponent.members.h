// Hand-written members of Ecs.Structures.AdvertiseContainerComponent.
std::string ToString(std::string_view) const override { return "AdContainer[" + Id.ToString() + "]"; }
// Hands out a plain number, so the caller loses the ContainerId type.
operator std::int32_t() const { return static_cast<std::int32_t>(Id); }
