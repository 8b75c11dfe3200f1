// Hand-written members of Ecs.Umpire.TimersComponent.
operator const Platform::InsertionOrderedMap<std::string, std::int64_t>&() const { return Dictionary; }
