// Hand-written members of Ecs.DeferredMessage.KillerComponent.
std::string ToString(std::string_view) const override { return "Killer[" + Value + "]"; }
