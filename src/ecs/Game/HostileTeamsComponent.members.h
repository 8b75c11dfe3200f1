// Hand-written members of Ecs.Games.HostileTeamsComponent.
// Plain equality with a listed team: a combined value matches only an entry holding exactly it.
bool IsHostileTo(::Ecs::Umpire::ETeam targetTeam) const {
    for (::Ecs::Umpire::ETeam team : List) {
        if (team == targetTeam) return true;
    }
    return false;
}
