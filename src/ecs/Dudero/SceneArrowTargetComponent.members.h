// Hand-written members of Ecs.Duderos.SceneArrowTargetComponent.
// Prints the target alone: the arrow's state and the address kind are left out.
std::string ToString(std::string_view) const override { return "SceneArrow[" + Target + "]"; }
