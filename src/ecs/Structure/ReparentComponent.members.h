// Hand-written members of Ecs.Structures.ReparentComponent.
std::string ToString(std::string_view) const override { return "Reparent[" + std::to_string(Id) + "]"; }
operator std::int32_t() const { return Id; }
