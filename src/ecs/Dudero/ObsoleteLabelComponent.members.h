// Hand-written members of Ecs.Duderos.ObsoleteLabelComponent.
std::string ToString(std::string_view) const override { return "Label[" + Label + "]"; }
