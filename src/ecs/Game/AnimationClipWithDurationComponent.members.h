// Hand-written members of Ecs.Games.AnimationClipWithDurationComponent.
std::string ToString(std::string_view) const override { return "AnimationClipWithDuration[" + Name + "]"; }
