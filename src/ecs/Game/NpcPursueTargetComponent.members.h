// Hand-written members of Ecs.Games.NpcPursueTargetComponent.
std::string ToString(std::string_view) const override { return "NpcPursueTarget[" + Id.ToString() + "]"; }
