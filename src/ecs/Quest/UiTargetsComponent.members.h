// Hand-written members of Ecs.Quests.UiTargetsComponent.
std::string ToString(std::string_view) const override { return "UiTargets[" + std::to_string(Value.size()) + "]"; }
// Hands out the component's own vector uncopied; the reference must not outlive it.
operator const std::vector<std::string>&() const { return Value; }
