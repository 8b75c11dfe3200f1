// Hand-written members of Ecs.Structures.VisualHideComponent.
operator ::Ecs::Structures::EStructureOperate() const { return HideStates; }
