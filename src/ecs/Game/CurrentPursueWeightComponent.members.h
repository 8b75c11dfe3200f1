// Hand-written members of Ecs.Games.CurrentPursueWeightComponent.
operator const ::Platform::InsertionOrderedMap<::InstanceId, float>&() const { return Dictionary; }
