// Hand-written members of Ecs.DeferredMessage.StationComponent.
std::string ToString(std::string_view) const override { return "Station[" + Id.ToString() + "]"; }
