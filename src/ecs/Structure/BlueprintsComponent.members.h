// Hand-written members of Ecs.Structures.BlueprintsComponent.
operator const std::shared_ptr<std::vector<::Blueprints::BlueprintRef>>&() const { return List; }
