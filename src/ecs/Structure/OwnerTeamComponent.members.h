// Hand-written members of Ecs.Structures.OwnerTeamComponent.
operator ::Ecs::Umpire::ETeam() const { return Flags; }
