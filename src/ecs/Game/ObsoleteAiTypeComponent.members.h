// Hand-written members of Ecs.Games.ObsoleteAiTypeComponent.
std::string ToString(std::string_view) const override { return "ObsoleteAiType[" + ::Ecs::Games::ToString(Type) + "]"; }
