// Hand-written members of Ecs.Incidents.IncidentComponent.
std::string ToString(std::string_view) const override { return "Incident[" + Id.ToString() + "]"; }
