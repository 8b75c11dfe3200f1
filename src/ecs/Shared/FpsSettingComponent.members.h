// Hand-written members of Ecs.Shared.FpsSettingComponent.
std::string ToString(std::string_view) const override { return "FpsSetting[" + ::Ecs::Shared::ToString(Value) + "]"; }
