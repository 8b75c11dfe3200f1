// Hand-written members of Ecs.Games.AnimationClipComponent.
std::string ToString(std::string_view) const override { return "AnimationClip[" + Name + "]"; }
