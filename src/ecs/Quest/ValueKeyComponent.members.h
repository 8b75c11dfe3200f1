// Hand-written members of Ecs.Quests.ValueKeyComponent.
std::string ToString(std::string_view) const override { return ::Zelk::Statistics::ToString(Type); }
