// Hand-written members of Ecs.Structures.RadarIconComponent.
operator const ::Ecs::Radar::RadarIconId&() const { return Id; }
