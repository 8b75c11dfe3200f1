// Hand-written members of Ecs.Shared.GraphicSettingComponent.
std::string ToString(std::string_view) const override {
    return "GraphicSetting[" + ::Ecs::Shared::ToString(Value) + "]";
}
