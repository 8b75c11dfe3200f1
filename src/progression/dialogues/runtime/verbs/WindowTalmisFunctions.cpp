/*
 * Carries out the verbs that act on the dialogue window and what surrounds it. Each Execute turns
 * script values into plain ones and passes them on to a holder, panel, presenter, signal bus,
 * window opener or data service; the verbs do no drawing themselves. Some demand an exact argument
 * count and throw a Platform::Exception otherwise, while the rest read by position and fail only
 * when an argument they need is absent. The prompt links several verbs: one shows it, and others
 * read its value in later calls.
 */
#include "progression/dialogues/runtime/verbs/WindowTalmisFunctions.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "progression/dialogues/runtime/window/DialogueSignals.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "ui/events/ArenaWindow.h"

#include <string>
#include <utility>

namespace Dialogs {

using Orvantis::Languages::Talmis::Value;
using Ui::Styles::EUiButtonType;

// The match is exact and case-sensitive. An unknown word is no error: "Orange" with a capital
// falls to the last line and gets BlackOrange, the same style as "default".
Ui::Styles::EUiButtonType ColorizeTalmisFunctions::StyleOf(std::string_view colour) {
    if (colour == "orange") return EUiButtonType::Orange;
    if (colour == "default") return EUiButtonType::BlackOrange;
    if (colour == "black") return EUiButtonType::BlackGray;
    if (colour == "inactive") return EUiButtonType::BlackGray;
    if (colour == "red") return EUiButtonType::Red;
    if (colour == "gray") return EUiButtonType::SolidGray;
    return EUiButtonType::BlackOrange;
}

Value ColorizeTalmisFunctions::Execute(const WindowVerbValues& values) {
    const std::int32_t option = IntegerAt(values, 0);
    _holder.Colorize(option, StyleOf(ArgumentAt(values, 1).AsString()));
    return Value::Null();
}

Value ColorizeIfElseTalmisFunctions::Execute(const WindowVerbValues& values) {
    const std::int32_t option = IntegerAt(values, 0);
    const bool condition = ArgumentAt(values, 1).AsBool();
    // Only the chosen colour is read. (1, true, "red", "gray") takes index 2, "red"; with false it
    // takes index 3, "gray". With the last colour left out, true still works and false throws.
    const std::string colour = ArgumentAt(values, condition ? 2 : 3).AsString();
    _holder.Colorize(option, ColorizeTalmisFunctions::StyleOf(colour));
    return Value::Null();
}

Value IconTalmisFunctions::Execute(const WindowVerbValues& values) {
    const std::int32_t option = IntegerAt(values, 0);
    _holder.SetIcon(option, ArgumentAt(values, 1).AsString());
    return Value::Null();
}

Value PointAtTalmisFunctions::Execute(const WindowVerbValues& values) {
    _holder.PointAt(IntegerAt(values, 0));
    return Value::Null();
}

SetSkipTalmisFunction::SetSkipTalmisFunction(const SetSkipTalmisFunctionNeeds& needs)
    : ATalmisFunction("SetSkip"), Keeps(needs) {
    // The signal is declared on construction, so the declaration is in place before this object's
    // Execute can fire it.
    _bus.DeclareSignal<SetSkipDialogueSignal>().OptionalSubscriber();
}

Value SetSkipTalmisFunction::Execute(const WindowVerbValues& values) {
    SetSkipDialogueSignal signal{ArgumentAt(values, 0).AsString(), ArgumentAt(values, 1).AsString()};
    _bus.Fire(signal);
    return Value::Null();
}

SetActiveSkipButtonTalmisFunction::SetActiveSkipButtonTalmisFunction(
    const SetActiveSkipButtonTalmisFunctionNeeds& needs)
    : ATalmisFunction("SetActiveSkip"), Keeps(needs) {
    _bus.DeclareSignal<SetActiveSkipSignal>().OptionalSubscriber();
}

Value SetActiveSkipButtonTalmisFunction::Execute(const WindowVerbValues& values) {
    _bus.Fire(SetActiveSkipSignal{ArgumentAt(values, 0).AsBool()});
    return Value::True();
}

Value ShowTextPromptFunction::Execute(const WindowVerbValues& values) {
    // The count is checked before anything is shown, which also makes the direct indexing below
    // valid.
    if (values.size() != 5) throw Platform::Exception("Need 5 strings arguments (localization keys).");
    _prompt.Show(values[0].AsString(), values[1].AsString(), values[2].AsString(), values[3].AsString(),
                 values[4].AsString());
    // The photo and the replies are hidden only after Show has returned, so a Show that throws
    // leaves both as they were.
    _photo.HideAll();
    _replies.HideAll();
    return Value::Null();
}

Value GetTextPromptResultFunction::Execute(const WindowVerbValues& values) {
    if (!values.empty()) throw Platform::Exception("To much of arguments");
    return Value(_prompt.GetValue());
}

Value EnterNameVisibleCloseButtonFunction::Execute(const WindowVerbValues& values) {
    _prompt.VisibleCloseButton(ArgumentAt(values, 0).AsBool());
    return Value::Null();
}

Value SetPromptResultAsPlayerNameFunction::Execute(const WindowVerbValues&) {
    // The name is whatever the prompt holds at this moment, so a script calls this after the
    // prompt has been filled in. Arguments are ignored, and the answer is an empty string, not
    // null.
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(
        _shared.Context(), Ecs::Shared::CharacterNameConstant::Player, _prompt.GetValue());
    return Value(std::string());
}

Value SetPromptResultAsDogNameFunction::Execute(const WindowVerbValues&) {
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(
        _shared.Context(), Ecs::Shared::CharacterNameConstant::Dog, _prompt.GetValue());
    return Value(std::string());
}

Value PhotoTalmisFunction::Execute(const WindowVerbValues& values) {
    _presenter.Photo.Value(_icons.Find(ArgumentAt(values, 0).AsString()));
    return Value::Null();
}

Value MeetTalmisFunction::Execute(const WindowVerbValues& values) {
    _presenter.Meet.Value(ArgumentAt(values, 0).AsString());
    return Value::Null();
}

Value AcknowledgedTalmisFunction::Execute(const WindowVerbValues& values) {
    const std::string id = ArgumentAt(values, 0).AsString();
    // The second argument is optional: with the id alone nothing is acknowledged and only Meet is
    // set. With both, the knowledge is written before Meet changes.
    if (values.size() >= 2) _knowledge.Acknowledge(id, values[1].AsString());
    _presenter.Meet.Value(id);
    return Value::Null();
}

Value VisitedNodesTalmisFunction::Execute(const WindowVerbValues& values) {
    // The visit count becomes a yes or no: 0 gives false, while 1 and 3 both give true.
    return Value(_visited.Visited(ArgumentAt(values, 0).AsString()) > 0);
}

Value OpenDialogueTalmisFunction::Execute(const WindowVerbValues& values) {
    if (values.size() != 2) {
        throw Platform::Exception("[" + Name() + "] can't parse with " + std::to_string(values.size()) +
                                  ", need 2 (scope, node) arguments");
    }
    // The order in the pair matters, scope first and node second; both are strings, so a swap
    // would still compile.
    _opener.OpenWindow<DialogueWindow>(std::pair<std::string, std::string>(values[0].AsString(), values[1].AsString()),
                                       Tarvesk::Windows::EOpenWindowType::Default);
    return Value::True();
}

Value OpenArenaWindowTalmisFunction::Execute(const WindowVerbValues&) {
    // The open type here is RemoveCurrent, where OpenDialogue uses Default, and the script gets
    // null instead of true.
    _opener.OpenWindow<Ui::Arena::ArenaWindow>(Tarvesk::Windows::EOpenWindowType::RemoveCurrent);
    return Value::Null();
}

} // namespace Dialogs
