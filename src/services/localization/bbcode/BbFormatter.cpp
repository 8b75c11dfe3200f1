/*
 * Turns a parsed text into a string by walking its plain text once and letting a provider write at
 * each point where a tag opens, closes or stands alone. The tags come in order of their start, so
 * an index and a stack of open containers suffice to find the next event. For a tagged text the
 * output grows in a shared builder and reaches the caller's string after the walk, so a failure
 * leaves that string as it was.
 */
#include "services/localization/bbcode/BbFormatter.h"

#include "services/localization/bbcode/Utf16.h"
#include "services/localization/bbcode/WorkingState.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Orvantis::Languages::BbCode {

namespace {

struct FormatterState {
    FormatterState() { Builder.reserve(250); }
    std::string Builder;
    std::vector<const BbTag*> Stack;
};

FormatterState& SharedFormatterState() {
    static FormatterState state;
    return state;
}

// Where a container's body ends; wide so that a hand-made tag cannot overflow.
std::int64_t End(const BbTag& tag) { return static_cast<std::int64_t>(tag.From) + tag.Length; }

// Leaves the shared builder and stack empty however the call ends.
struct ClearOnExit {
    FormatterState& state;
    ~ClearOnExit() {
        state.Builder.clear();
        state.Stack.clear();
    }
};

} // namespace

std::string BbFormatter::Format(const BbCodeText& code, IBbFormatProvider& format) {
    std::string text;
    Format(code, format, text);
    return text;
}

void BbFormatter::Format(const BbCodeText& code, IBbFormatProvider& format, std::string& into) {
    if (code.Tags.empty()) {
        into.assign(code.Text);
        return;
    }
    // Declared before ClearOnExit, so the shared state is emptied before another call may enter.
    Detail::BusyScope busy;
    FormatterState& state = SharedFormatterState();
    state.Builder.clear();
    state.Stack.clear();
    ClearOnExit clear{state};
    std::string& builder = state.Builder;
    auto& stack = state.Stack;

    std::int32_t steps = StepLimit;
    const auto step = [&steps] {
        // Tested before the countdown, so the values 1024 to 0 pass and step 1,026 throws.
        if (steps < 0) throw BbCodeStepLimitException(StepLimitMessage);
        --steps;
    };

    const std::string_view text = code.Text;
    std::size_t next = 0;
    std::size_t byte = 0;
    std::int64_t position = 0;
    // Every turn of the walk is a step or its end, so the step limit bounds it.
    while (true) {
        if (next < code.Tags.size()) {
            const BbTag& tag = code.Tags[next];
            // When the innermost body ends here, a tag with a body waits for that close: in
            // "[b]x[/b][u]y[/u]" both meet at position 1, and b closes before u opens. A tag of
            // length 0 goes first, which keeps the item of "[b]x[item/][/b]" inside b.
            if (tag.From == position && (stack.empty() || End(*stack.back()) != position || tag.Length == 0)) {
                step();
                ++next;
                if (tag.IsVoid) {
                    format.Void(code, builder, tag);
                } else {
                    format.Open(code, builder, tag);
                    stack.push_back(&tag);
                }
                continue;
            }
        }
        if (!stack.empty() && End(*stack.back()) == position) {
            step();
            format.Close(code, builder, *stack.back());
            stack.pop_back();
            continue;
        }
        if (byte >= text.size()) break;
        const Utf16::Step character = Utf16::At(text, byte);
        // Tags count UTF-16 units while the copy counts bytes: a four-byte character costs two
        // steps and moves position by 2 but byte by 4.
        for (std::uint8_t unit = 0; unit < character.Units; ++unit) step();
        builder.append(text, byte, character.Bytes);
        byte += character.Bytes;
        position += character.Units;
    }
    // A hand-made tag may end past the text; such containers still get their close, innermost
    // first.
    while (!stack.empty()) {
        format.Close(code, builder, *stack.back());
        stack.pop_back();
    }
    into.assign(builder);
}

void NoFormatProvider::Open(const BbCodeText&, std::string& builder, const BbTag& tag) {
    builder.append("[").append(tag.Tag).append("]");
}

void NoFormatProvider::Close(const BbCodeText&, std::string& builder, const BbTag& tag) {
    builder.append("[/").append(tag.Tag).append("]");
}

// The argument goes together with its colon: "[item:a/]" comes back as "[item/]".
void NoFormatProvider::Void(const BbCodeText&, std::string& builder, const BbTag& tag) {
    builder.append("[").append(tag.Tag).append("/]");
}

void CurlyBracesFormatProvider::Open(const BbCodeText&, std::string& builder, const BbTag& tag) {
    builder.append("{").append(tag.Tag).append("}");
}

void CurlyBracesFormatProvider::Close(const BbCodeText&, std::string& builder, const BbTag& tag) {
    builder.append("{/").append(tag.Tag).append("}");
}

void CurlyBracesFormatProvider::Void(const BbCodeText&, std::string& builder, const BbTag& tag) {
    builder.append("{").append(tag.Tag).append("/}");
}

} // namespace Orvantis::Languages::BbCode
