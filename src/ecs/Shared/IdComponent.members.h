// Hand-written members of Ecs.IdComponent.
std::string ToString(std::string_view) const override { return "Id[" + Value.ToString() + "]"; }
operator ::InstanceId() const { return Value; }
