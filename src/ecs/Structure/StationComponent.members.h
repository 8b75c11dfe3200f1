// Hand-written members of Ecs.Structures.StationComponent.
std::string ToString(std::string_view) const override { return "Station[" + Id.ToString() + "]"; }
operator const ::Stations::StationId&() const { return Id; }
