// Hand-written members of Ecs.Quests.CurrencyRewardComponent.
operator const std::vector<::Trade::Currency>&() const { return List; }
