/*
 * Pairs a name with a class for the systems, window helpers, pools and factories of the interface
 * elements. UiElementsRegistry.cpp and UiElementsRegistry2.cpp register the same strings, so a
 * name has to change in both places together. The class headers are included here, so a file that
 * takes in this list takes in those classes too.
 */
#pragma once

// The interface-element context's bindable classes. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoDestroySystem.h"
#include "ui/elements/SceneUiElementViewSystem.h"
#include "ui/elements/TimerProgressDuderoSystem.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowActivationSystem.h"
#include "ui/elements/WindowMultitouchHandler.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/listeners/ResolverSystems.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/subscribers/SubscriberSystems.h"

// The string is the class name without its namespace, so two classes with equal names in different
// namespaces would end up with the same string.
VARNHOLT_INSTALLABLE("UiHierarchyBuilder", Ecs::Duderos::UiHierarchyBuilder);
VARNHOLT_INSTALLABLE("DuderoButtonAnimator", Dudero::DuderoButtonAnimator);
// Its constructor takes the needs struct and a GameContext, from which it makes its collector. Its
// Initialize throws without an interface root, so the root has to be built earlier.
VARNHOLT_INSTALLABLE("SceneUiElementViewSystem", Ecs::Duderos::SceneUiElementViewSystem);
VARNHOLT_INSTALLABLE("DuderoDestroySystem", Ecs::Duderos::DuderoDestroySystem);
// Lives in Dudero, not in Ecs::Duderos like the systems beside it; the string doesn't show that,
// so check the namespace when adding a line.
VARNHOLT_INSTALLABLE("WindowOpenerFacade", Dudero::WindowOpenerFacade);
VARNHOLT_INSTALLABLE("WindowActivationSystem", Ecs::Duderos::WindowActivationSystem);
VARNHOLT_INSTALLABLE("WindowMultitouchHandler", Dudero::WindowMultitouchHandler);

// Input to the features, values to the widgets, and the countdowns.
VARNHOLT_INSTALLABLE("OnClickedSubscribersDuderoSystem", Ecs::Duderos::OnClickedSubscribersDuderoSystem);
VARNHOLT_INSTALLABLE("OnEventPropertyDuderoSystem", Ecs::Duderos::OnEventPropertyDuderoSystem);
VARNHOLT_INSTALLABLE("OnClickListenerDuderoSystem", Ecs::Duderos::OnClickListenerDuderoSystem);
// The names in this run differ by a word in the middle, so read string and class as a pair: a
// swapped pair would put one system under another's name.
VARNHOLT_INSTALLABLE("OnChangeSubscribersDuderoSystem", Ecs::Duderos::OnChangeSubscribersDuderoSystem);
VARNHOLT_INSTALLABLE("OnBooleanSubscribersDuderoSystem", Ecs::Duderos::OnBooleanSubscribersDuderoSystem);
VARNHOLT_INSTALLABLE("OnTextInputSubscribersDuderoSystem", Ecs::Duderos::OnTextInputSubscribersDuderoSystem);
VARNHOLT_INSTALLABLE("OnTouchSubscribersDuderoSystem", Ecs::Duderos::OnTouchSubscribersDuderoSystem);
VARNHOLT_INSTALLABLE("OnVectorSubscribersDuderoSystem", Ecs::Duderos::OnVectorSubscribersDuderoSystem);
VARNHOLT_INSTALLABLE("OnActiveChangedDuderoSystem", Ecs::Duderos::OnActiveChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnBooleanChangedDuderoSystem", Ecs::Duderos::OnBooleanChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnBuildingIdChangedDuderoSystem", Ecs::Duderos::OnBuildingIdChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnButtonStyleChangedDuderoSystem", Ecs::Duderos::OnButtonStyleChangedDuderoSystem);
// Color, ColorList, ColorValue and, near the end of this run, ColorId are four separate systems;
// one entry doesn't stand in for another.
VARNHOLT_INSTALLABLE("OnColorChangedDuderoSystem", Ecs::Duderos::OnColorChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnColorListChangedDuderoSystem", Ecs::Duderos::OnColorListChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnColorValueChangedDuderoSystem", Ecs::Duderos::OnColorValueChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnElementsChangedDuderoSystem", Ecs::Duderos::OnElementsChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnFlagChangedDuderoSystem", Ecs::Duderos::OnFlagChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnFloatChangedDuderoSystem", Ecs::Duderos::OnFloatChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnFloatRangeChangedDuderoSystem", Ecs::Duderos::OnFloatRangeChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnGenericObjectChangedDuderoSystem", Ecs::Duderos::OnGenericObjectChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnGradeChangedDuderoSystem", Ecs::Duderos::OnGradeChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnIconChangedDuderoSystem", Ecs::Duderos::OnIconChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnIndexChangedDuderoSystem", Ecs::Duderos::OnIndexChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnIntRangeChangedDuderoSystem", Ecs::Duderos::OnIntRangeChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnInteractableChangedDuderoSystem", Ecs::Duderos::OnInteractableChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnLabelChangedDuderoSystem", Ecs::Duderos::OnLabelChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnLevelChangedDuderoSystem", Ecs::Duderos::OnLevelChangedDuderoSystem);
// The localization systems are split: Value stands here, while Key, Id and Format follow Visible,
// in the same order as in UiElementsRegistry2.cpp.
VARNHOLT_INSTALLABLE("OnLocalizationValueChangedDuderoSystem", Ecs::Duderos::OnLocalizationValueChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnMarkChangedDuderoSystem", Ecs::Duderos::OnMarkChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnMutationIdChangedDuderoSystem", Ecs::Duderos::OnMutationIdChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnNotificationChangedDuderoSystem", Ecs::Duderos::OnNotificationChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnPurchaseMethodChangedDuderoSystem", Ecs::Duderos::OnPurchaseMethodChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnSelectedChangedDuderoSystem", Ecs::Duderos::OnSelectedChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnSoundIdChangedDuderoSystem", Ecs::Duderos::OnSoundIdChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnStringChangedDuderoSystem", Ecs::Duderos::OnStringChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnStringListChangedDuderoSystem", Ecs::Duderos::OnStringListChangedDuderoSystem);
// Countdowns reach Time through TimerProgressDuderoSystem, which writes it only when the whole
// number of seconds changes, so frames within the same second bring no new Time.
VARNHOLT_INSTALLABLE("OnTimeChangedDuderoSystem", Ecs::Duderos::OnTimeChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnVectorChangedDuderoSystem", Ecs::Duderos::OnVectorChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnVisibleChangedDuderoSystem", Ecs::Duderos::OnVisibleChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnLocalizationKeyChangedDuderoSystem", Ecs::Duderos::OnLocalizationKeyChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnLocalizationIdChangedDuderoSystem", Ecs::Duderos::OnLocalizationIdChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnLocalizationFormatChangedDuderoSystem", Ecs::Duderos::OnLocalizationFormatChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnColorIdChangedDuderoSystem", Ecs::Duderos::OnColorIdChangedDuderoSystem);
VARNHOLT_INSTALLABLE("OnIconIdChangedDuderoSystem", Ecs::Duderos::OnIconIdChangedDuderoSystem);
// Needs a DuderoContext and an IClock. Its constructor fetches the Timer group, so the context has
// to exist by then and must outlive the system, which holds the group by reference.
VARNHOLT_INSTALLABLE("TimerProgressDuderoSystem", Ecs::Duderos::TimerProgressDuderoSystem);

// The pools of repair choices and item-parameter rows, and the factories that fill them.
VARNHOLT_INSTALLABLE("RepairButtonPool.RepairButtonFactory",
                     Ecs::Duderos::Pools::RepairButtonPool::RepairButtonFactory);
// Has no prefix because this factory is a class of the Pools namespace; RepairButtonFactory is
// nested in RepairButtonPool and so carries the pool's name and a dot.
VARNHOLT_INSTALLABLE("ItemParameterFactory", Ecs::Duderos::Pools::ItemParameterFactory);
VARNHOLT_INSTALLABLE("RepairButtonPool", Ecs::Duderos::Pools::RepairButtonPool);
// Pool and factory are separate entries, so a new pool with a factory of its own needs two lines
// here.
VARNHOLT_INSTALLABLE("ItemParameterPool", Ecs::Duderos::Pools::ItemParameterPool);
