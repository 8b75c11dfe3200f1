// Hand-written members of Ecs.Umpire.CharacterIdComponent.
std::string ToString(std::string_view) const override { return "CharacterId[" + Value + "]"; }
operator const std::string&() const { return Value; }
