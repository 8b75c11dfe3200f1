// Hand-written members of Ecs.Games.AnimationLongComponent.
std::string ToString(std::string_view) const override { return "AnL[" + ::Ecs::Humans::Enums::ToString(Action) + "]"; }
// Const and implicit: even a read-only component converts without naming the Action field.
operator ::Ecs::Humans::Enums::EHumanAnimatorLongAction() const { return Action; }
