// Hand-written members of Ecs.Structures.ReturnToPoolComponent.
operator std::int32_t() const { return PrefabId; }
