// Hand-written members of Ecs.DeferredMessage.BlockingQueueComponent.
operator const std::vector<::InstanceId>&() const { return List; }
