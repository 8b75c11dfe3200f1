// Hand-written members of Ecs.Structures.StashComponent.
std::string ToString(std::string_view) const override { return "Stash[" + Id.ToString() + "]"; }
operator const ::Stash::StashId&() const { return Id; }
