// Hand-written members of Ecs.Structures.CapturedNpcComponent.
operator const ::Ecs::Npc::NpcId&() const { return Id; }
