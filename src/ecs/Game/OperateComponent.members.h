// Hand-written members of Ecs.Games.OperateComponent.
operator ::Ecs::Games::EGameOperate() const { return Type; }
