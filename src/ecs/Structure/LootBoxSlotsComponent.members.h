// Hand-written members of Ecs.Structures.LootBoxSlotsComponent.
operator const std::shared_ptr<std::vector<::Ecs::Lootbox::LootBoxId>>&() const { return List; }
