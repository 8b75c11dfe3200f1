// Hand-written members of Ecs.Structures.LevelComponent.
std::string ToString(std::string_view) const override { return std::to_string(Index); }
operator std::int32_t() const { return Index; }
