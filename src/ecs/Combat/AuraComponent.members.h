// Hand-written members of Ecs.Auras.AuraComponent.
std::string ToString(std::string_view) const override { return "Aura[" + Id.ToString() + "]"; }
