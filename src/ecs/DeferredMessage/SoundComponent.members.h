// Hand-written members of Ecs.DeferredMessage.SoundComponent.
std::string ToString(std::string_view) const override { return "Sound[" + Value.ToString() + "]"; }
