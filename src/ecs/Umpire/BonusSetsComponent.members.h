// Hand-written members of Ecs.Umpire.BonusSetsComponent.
operator const std::shared_ptr<std::vector<std::shared_ptr<::Storekeeper::BonusSetElement>>>&() const { return List; }
