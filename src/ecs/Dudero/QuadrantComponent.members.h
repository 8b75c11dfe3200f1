// Hand-written members of Ecs.Duderos.QuadrantComponent.
std::string ToString(std::string_view) const override { return "Q." + ::Ecs::Duderos::Texts::QuadrantText(Value); }
