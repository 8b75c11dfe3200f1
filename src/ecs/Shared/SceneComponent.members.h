// Hand-written members of Ecs.Shared.SceneComponent.
std::string ToString(std::string_view) const override { return "Scene " + Current.ToString(); }
