// One input read as a localized text with markup: a markup error or the step limit, or tags that lie
// inside the plain text in order; never a crash, a hang or a read past the end.

#include "platform/core/LogSink.h"
#include "services/localization/bbcode/BbCodeParser.h"
#include "services/localization/bbcode/BbFormatter.h"
#include "services/localization/bbcode/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Markup = Orvantis::Languages::BbCode;
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    try {
        const Markup::BbCodeText code = Markup::BbCodeParser::Parse(raw);
        const std::int64_t length = Markup::Utf16::Length(code.Text);
        std::int64_t from = 0;
        for (const Markup::BbTag& tag : code.Tags) {
            if (tag.From < from || tag.Length < 0 || tag.From + std::int64_t{tag.Length} > length) __builtin_trap();
            if (tag.IsVoid && tag.Length != 0) __builtin_trap();
            from = tag.From;
        }
        Markup::NoFormatProvider provider;
        (void)Markup::BbFormatter::Format(code, provider);
    } catch (const Markup::BbCodeParsingException&) {
        // a markup error: what translated text may hold; the next parse clears what it left
        const Platform::LogCapture quiet;
        (void)Markup::BbCodeParser::Parse("");
    } catch (const Markup::BbCodeStepLimitException&) {
        // too long to format
    }
    return 0;
}
