// Hand-written members of Ecs.BlueprintsLevelsComponent.
// The level a blueprint has before any level is stored for it; a constant, not a field.
static constexpr int StartUnlockedLevel = 0;
