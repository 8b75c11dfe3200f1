// Hand-written members of Ecs.Structures.StageComponent.
operator ::Ecs::Structures::EStructureStage() const { return Value; }
