// Hand-written members of Ecs.Handlers.TargetComponent.
std::string ToString(std::string_view) const override { return "Target[" + Id.ToString() + "]"; }
operator ::InstanceId() const { return Id; }
