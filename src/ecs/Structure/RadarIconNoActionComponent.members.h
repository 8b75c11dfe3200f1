// Hand-written members of Ecs.Structures.RadarIconNoActionComponent.
operator const ::Ecs::Radar::RadarIconId&() const { return Id; }
