// Hand-written members of Ecs.Structures.OnOperateChangedListenersComponent.
operator const std::shared_ptr<std::vector<::Ecs::Structures::IOnOperateChangedListener*>>&() const {
    return Listeners;
}
