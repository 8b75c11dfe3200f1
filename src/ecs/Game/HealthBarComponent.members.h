// Hand-written members of Ecs.Games.HealthBarComponent.
bool IsVisible() const { return Type != ::Ecs::Games::EHealthBarShowType::Never; }
