// Hand-written members of Ecs.Duderos.BranchIdComponent.
std::string ToString(std::string_view) const override { return "BranchId:[" + Id.ToString() + "]"; }
