// Hand-written members of Ecs.Structures.IconComponent.
operator const ::Ecs::Duderos::SpriteRef&() const { return Sprite; }
