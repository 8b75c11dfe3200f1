// Hand-written members of Ecs.Structures.OnTriggerListenersComponent.
operator const std::shared_ptr<std::vector<::Ecs::Structures::IOnStructureTriggerListener*>>&() const {
    return Listeners;
}
