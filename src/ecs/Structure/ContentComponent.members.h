// Hand-written members of Ecs.Structures.ContentComponent.
operator const std::shared_ptr<std::vector<::Blueprints::Ingredient>>&() const { return List; }
