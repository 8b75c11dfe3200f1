// Hand-written members of Ecs.Structures.ParentComponent.
std::string ToString(std::string_view) const override { return Id.ToString(); }
operator std::int32_t() const { return static_cast<std::int32_t>(Id); }
// Gives the same text as ToString, as a separate string on each call.
operator std::string() const { return Id.ToString(); }
