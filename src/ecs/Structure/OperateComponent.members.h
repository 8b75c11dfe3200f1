// Hand-written members of Ecs.Structures.OperateComponent.
operator ::Ecs::Structures::EStructureOperate() const { return Type; }

// Nothing stops the structure from being operated.
bool IsOperate() const { return Type == ::Ecs::Structures::EStructureOperate::None; }
