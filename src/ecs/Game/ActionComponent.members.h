// Hand-written members of Ecs.Games.ActionComponent.
std::string ToString(std::string_view) const override { return "NpcAction[" + Id.ToString() + "]"; }
