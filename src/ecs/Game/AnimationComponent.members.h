// Hand-written members of Ecs.Games.AnimationComponent.
std::string ToString(std::string_view) const override { return "AnS[" + ::Ecs::Humans::Enums::ToString(Action) + "]"; }
// Returns Action by value, so changing the result leaves the component as it was.
operator ::Ecs::Humans::Enums::EHumanAnimatorAction() const { return Action; }
