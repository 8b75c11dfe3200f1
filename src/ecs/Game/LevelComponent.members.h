// Hand-written members of Ecs.Games.LevelComponent.
std::string ToString(std::string_view) const override { return "Level[" + std::to_string(Value) + "]"; }
operator std::int32_t() const { return Value; }
