// Hand-written members of Ecs.Structures.RewardParametersComponent.
operator const std::shared_ptr<std::vector<::Storekeeper::ConsumableParameter>>&() const { return Array; }
