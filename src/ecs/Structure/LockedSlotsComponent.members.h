// Hand-written members of Ecs.Structures.LockedSlotsComponent.
operator const std::shared_ptr<std::vector<::Stations::StationProduct>>&() const { return Slots; }
