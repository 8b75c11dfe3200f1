// Hand-written members of Ecs.Games.NoiseSourceCreatorTeamComponent.
operator ::Ecs::Umpire::ETeam() const { return Value; }
