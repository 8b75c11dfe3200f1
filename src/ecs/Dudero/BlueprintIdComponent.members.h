// Hand-written members of Ecs.Duderos.BlueprintIdComponent.
std::string ToString(std::string_view) const override { return "Blueprint[" + Value.ToString() + "]"; }
