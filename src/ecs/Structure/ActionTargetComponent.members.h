// Hand-written members of Ecs.Structures.ActionTargetComponent.
std::string ToString(std::string_view) const override { return "ActionTarget[" + Id.ToString() + "]"; }
operator const ::InstanceId&() const { return Id; }
// Builds a new string of the bare id, without the label ToString adds.
operator std::string() const { return Id.ToString(); }
