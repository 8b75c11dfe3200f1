#pragma once

// The 31 kinds of value a widget can listen to on its element, in one table that the listener
// systems and the widget base both read:
//     X(Kind, Operation, Watched, Trigger)
// Kind names the listener component OnKindChangedListener, its interface IOnKindChangedListener
// and its system OnKindChangedDuderoSystem; Operation is the interface's call; Watched is the
// value component whose change calls it; Trigger is Added (added or replaced) or AddedOrRemoved.
#define VARNHOLT_DUDERO_LISTENER_KINDS(X)                                                                              \
    X(Active, OnActiveChanged, Active, AddedOrRemoved)                                                                 \
    X(Boolean, OnBooleanChanged, Boolean, Added)                                                                       \
    X(BuildingId, OnBuildingIdChanged, BuildingId, Added)                                                              \
    X(ButtonStyle, OnButtonStyleChanged, ButtonStyle, Added)                                                           \
    X(Color, OnColorChanged, Color, Added)                                                                             \
    X(ColorList, OnColorListChanged, ColorList, Added)                                                                 \
    X(ColorValue, OnColorValueChanged, Color, Added)                                                                   \
    X(Elements, OnElementsChangedChanged, Elements, Added)                                                             \
    X(Flag, OnFlagChanged, Flag, Added)                                                                                \
    X(Float, OnFloatChanged, Float, Added)                                                                             \
    X(FloatRange, OnFloatRangeChanged, FloatRange, Added)                                                              \
    X(GenericObject, OnGenericObjectChanged, GenericObject, Added)                                                     \
    X(Grade, OnGradeChanged, Grade, AddedOrRemoved)                                                                    \
    X(Icon, OnIconChanged, Icon, AddedOrRemoved)                                                                       \
    X(Index, OnIndexChanged, Index, Added)                                                                             \
    X(IntRange, OnIntRangeChanged, IntRange, Added)                                                                    \
    X(Interactable, OnInteractableChanged, Interactable, AddedOrRemoved)                                               \
    X(Label, OnLabelChanged, Label, Added)                                                                             \
    X(Level, OnLevelChanged, Level, Added)                                                                             \
    X(LocalizationValue, OnLocalizationValueChanged, LocalizationValue, Added)                                         \
    X(Mark, OnMarkChanged, Mark, Added)                                                                                \
    X(MutationId, OnMutationIdChanged, MutationId, Added)                                                              \
    X(Notification, OnNotificationChanged, Notification, Added)                                                        \
    X(PurchaseMethod, OnPurchaseMethodChanged, PurchaseMethod, Added)                                                  \
    X(Selected, OnSelectedChanged, Selected, AddedOrRemoved)                                                           \
    X(SoundId, OnSoundIdChanged, Sound, Added)                                                                         \
    X(String, OnStringChanged, String, Added)                                                                          \
    X(StringList, OnStringListChanged, StringList, Added)                                                              \
    X(Time, OnTimeChanged, Time, AddedOrRemoved)                                                                       \
    X(Vector, OnVectorChanged, Vector, AddedOrRemoved)                                                                 \
    X(Visible, OnVisibleChanged, Visible, AddedOrRemoved)
