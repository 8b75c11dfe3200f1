// Hand-written members of Ecs.Games.VigilantTargetComponent.
std::string ToString(std::string_view) const override { return "VigilantTarget[" + Id.ToString() + "]"; }
operator ::InstanceId() const { return Id; }
