// Hand-written members of Ecs.Duderos.MutationIdComponent.
std::string ToString(std::string_view) const override { return "MutationId[" + Id.ToString() + "]"; }
