// Hand-written members of Ecs.Structures.ActionVisibilityComponent.
std::string ToString(std::string_view) const override { return ::Ecs::Structures::Texts::ActionVisibilityText(Type); }
operator ::Ecs::Structures::EActionVisibility() const { return Type; }

// Defers to ActionRules, where only a Type of numeric value 0 counts as visible.
bool IsVisible() const { return ::Ecs::Structures::ActionRules::IsVisible(Type); }
