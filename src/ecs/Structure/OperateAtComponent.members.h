// Hand-written members of Ecs.Structures.OperateAtComponent.
// Whether the structure's operate bits let the action be used.
bool Test(::Ecs::Structures::EStructureOperate value) const {
    return ::Ecs::Structures::ActionRules::TestOperate(value, Present, Absent);
}
