// Hand-written members of Ecs.Structures.FaceAtComponent.
std::string ToString(std::string_view) const override { return "FaceAt[" + ::Ecs::Structures::Texts::Fixed1(To) + "]"; }

operator float() const { return To; }
