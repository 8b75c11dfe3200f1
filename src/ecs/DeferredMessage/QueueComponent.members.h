// Hand-written members of Ecs.DeferredMessage.QueueComponent.
operator const std::vector<::InstanceId>&() const { return List; }
