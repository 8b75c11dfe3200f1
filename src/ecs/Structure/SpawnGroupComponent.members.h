// Hand-written members of Ecs.Structures.SpawnGroupComponent.
operator const std::string&() const { return Value; }
