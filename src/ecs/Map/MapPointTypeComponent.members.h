// Hand-written members of Ecs.Maps.MapPointTypeComponent.
operator ::Ecs::Maps::EMapPointType() const { return Type; }

// Only locations and points have their presets stored, get home and nest points and are reset by
// their timers.
bool IsLocationOrPoint() const {
    return Type == ::Ecs::Maps::EMapPointType::Location || Type == ::Ecs::Maps::EMapPointType::Point;
}
