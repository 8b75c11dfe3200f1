// Hand-written members of Ecs.Structures.SpawnPointComponent.
operator const std::string&() const { return Value; }
