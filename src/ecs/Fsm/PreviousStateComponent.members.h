// Hand-written members of Ecs.Fsm.PreviousStateComponent.
operator std::string() const { return Value.ToString(); }
operator ::InstanceId() const { return Value; }

// Whether the brain last left one of these states.
bool AnyOf(std::span<const ::InstanceId> ids) const { return std::find(ids.begin(), ids.end(), Value) != ids.end(); }
