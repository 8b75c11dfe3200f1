// Hand-written members of Ecs.Umpire.CountersComponent.
operator const Platform::InsertionOrderedMap<std::string, std::int32_t>&() const { return Dictionary; }
