// Hand-written members of Ecs.Structures.TemporaryUnlockedSlotsComponent.
// Slots unlocked for a while, by time or by runs.
std::size_t UnlockedSlotsCount() const {
    return ::Ecs::Structures::Texts::CountOf(TemporaryUnlockedTimeSlots) +
           ::Ecs::Structures::Texts::CountOf(TemporaryUnlockedRunsSlots);
}
