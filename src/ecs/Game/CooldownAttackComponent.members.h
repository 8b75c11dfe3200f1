// Hand-written members of Ecs.Games.CooldownAttackComponent.
operator bool() const { return Value; }
