// Hand-written members of Ecs.Games.SeniorComponent.
operator ::InstanceId() const { return Id; }
