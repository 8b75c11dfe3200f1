// Hand-written members of Ecs.Games.OperateAtGameComponent.
// Whether a creature in these operate states may use the action: every Present bit set, no Absent bit.
bool Test(::Ecs::Games::EGameOperate value) const {
    return ::Ecs::EnumExtensions::TestOperate(value, Present) &&
           (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(Absent)) == 0u;
}
