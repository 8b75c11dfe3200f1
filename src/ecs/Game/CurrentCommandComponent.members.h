// Hand-written members of Ecs.Games.CurrentCommandComponent.
std::string ToString(std::string_view) const override { return "CurrentCommand[" + Id.ToString() + "]"; }
operator ::InstanceId() const { return Id; }
