// Hand-written members of Ecs.Structures.NpcComponent.
std::string ToString(std::string_view) const override { return "NpcId[" + Id.ToString() + "]"; }
operator const ::Ecs::Npc::NpcId&() const { return Id; }
