// Hand-written members of Ecs.Games.LastCommandComponent.
std::string ToString(std::string_view) const override { return "LastCommand[" + std::to_string(Batch) + "]"; }
