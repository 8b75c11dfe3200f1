// Hand-written members of Ecs.Duderos.DropboxIdComponent.
std::string ToString(std::string_view) const override { return "DropboxId[" + Value.ToString() + "]"; }
