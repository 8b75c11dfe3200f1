// Hand-written members of Ecs.Structures.RadarIconsBySignalComponent.
// The active icon from a full signal on.
const ::Ecs::Radar::RadarIconId& GetIcon(double signal) const { return signal >= 1.0 ? ActiveId : InactiveId; }
