// Hand-written members of Ecs.Duderos.StationIdComponent.
std::string ToString(std::string_view) const override { return "Station[" + Value.ToString() + "]"; }
