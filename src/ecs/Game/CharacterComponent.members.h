// Hand-written members of Ecs.Games.CharacterComponent.
operator const std::string&() const { return Name; }
