// Hand-written members of Ecs.Structures.OnSignalChangedListenersComponent.
operator const std::shared_ptr<std::vector<::Ecs::Structures::IOnSignalChangedListener*>>&() const { return Listeners; }
