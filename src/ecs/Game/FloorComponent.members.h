// Hand-written members of Ecs.Games.FloorComponent.
std::string ToString(std::string_view) const override { return "Floor[" + FloorId.ToString() + "]"; }
