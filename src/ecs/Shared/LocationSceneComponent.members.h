// Hand-written members of Ecs.Shared.LocationSceneComponent.
std::string ToString(std::string_view) const override { return "LocationScene " + Current.ToString(); }
