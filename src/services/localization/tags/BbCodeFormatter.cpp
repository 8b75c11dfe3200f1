/*
 * Turns bracket markup into angle-bracket rich text. A raw or looked-up text is parsed into a
 * reused member, then formatted by a provider that writes a few built-in tags itself and offers
 * the others to its sub-providers. Markup errors and over-long texts are logged and the raw text
 * is handed back, while other exceptions reach the caller.
 */
#include "services/localization/tags/BbCodeFormatter.h"

#include "platform/core/LogSink.h"
#include "services/localization/bbcode/BbCodeParser.h"
#include "services/localization/bbcode/BbFormatter.h"
#include "services/localization/bbcode/Utf16.h"
#include "services/logging/D.h"

namespace Zelk::BbCode {

namespace Markup = Orvantis::Languages::BbCode;

// The first sub-provider that accepts the tag wins, so the order of the list decides overlaps.
// Open and Close each search anew, so Accepts must answer the same both times or the two halves
// come from different writers.
IBbFormatSubProvider* BbCodeFormatProvider::Find(const BbTag& tag) const {
    for (IBbFormatSubProvider* format : _formats) {
        if (format->Accepts(tag)) return format;
    }
    return nullptr;
}

void BbCodeFormatProvider::Open(const BbCodeText& code, std::string& builder, const BbTag& tag) {
    if (tag.Tag == "b" || tag.Tag == "u") {
        builder.append("<").append(tag.Tag).append(">");
    } else if (tag.Tag == "color") {
        builder.append("<");
        // Both "ff0000" and "#ff0000" give "<#ff0000>".
        if (tag.Argument.find('#') == std::string::npos) builder.append("#");
        builder.append(tag.Argument).append(">");
    } else if (IBbFormatSubProvider* format = Find(tag)) {
        format->Open(code, builder, tag);
    } else {
        // Nothing is written for the tag, but its body still appears, since the formatter copies
        // that itself.
        D::Log("[BbCodeFormatProvider]", "Cant find format for " + tag.ToString() + "!");
    }
}

void BbCodeFormatProvider::Close(const BbCodeText& code, std::string& builder, const BbTag& tag) {
    if (tag.Tag == "b" || tag.Tag == "u") {
        builder.append("</").append(tag.Tag).append(">");
    } else if (tag.Tag == "color") {
        builder.append("</color>");
    } else if (IBbFormatSubProvider* format = Find(tag)) {
        format->Close(code, builder, tag);
    } else {
        D::Log("[DialoguePanel]", "Cant find format for " + tag.ToString() + "!");
    }
}

void BbCodeFormatProvider::Void(const BbCodeText& code, std::string& builder, const BbTag& tag) {
    if (tag.Tag == "item") {
        const std::size_t dot = tag.Argument.find('.');
        // Cuts at the first dot: "a.b.c" shows "b.c", and an argument without a dot shows whole.
        // Both views point into the tag's argument, so no string is built.
        const std::string_view name =
            dot == std::string::npos ? std::string_view(tag.Argument) : std::string_view(tag.Argument).substr(dot + 1);
        builder.append("<color=white><b>[").append(name).append("]</b></color>");
    } else if (tag.Tag == "localize") {
        // The found text goes in as it stands, with its own tags unexpanded: parsing it here, in
        // the middle of a format call, would make BusyScope throw.
        builder.append(_localization.Find(tag.Argument).View());
    } else if (tag.Tag == "policy") {
        // The all-lower-case spelling has always written an empty link; other spellings reach the
        // policy sub-provider.
        builder.append("<link=").append(">").append("</link>");
    } else if (IBbFormatSubProvider* format = Find(tag)) {
        format->Void(code, builder, tag);
    }
}

std::string BbCodeFormatter::Parse(std::string_view value) {
    std::string text;
    ParseInto(value, text);
    return text;
}

void BbCodeFormatter::ParseInto(std::string_view value, std::string& into) {
    try {
        Markup::BbCodeParser::Parse(value, _code);
        // Writes into only when the whole walk succeeds, so the handlers below replace an
        // untouched string, not a half-formatted one.
        Markup::BbFormatter::Format(_code, _format, into);
    } catch (const Markup::BbCodeParsingException& error) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, std::string(error.what()) + std::string(value));
        into.assign(value);
    } catch (const Markup::BbCodeStepLimitException& error) {
        // An over-long text is shown raw rather than ending the run.
        const std::string_view shown = value.substr(0, Markup::Utf16::PrefixBytes(value, LoggedLength));
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                            std::string(error.what()) + " " + std::string(shown));
        into.assign(value);
    }
}

std::string BbCodeFormatter::Localize(std::string_view domainKey) {
    // The lookup finishes before parsing starts, and what Find returns lives until the end of this
    // statement, so its view can be read throughout Parse.
    return Parse(_localization.Find(domainKey).View());
}

std::string BbCodeFormatter::Localize(std::string_view domain, std::string_view key) {
    return Parse(_localization.Find(domain, key).View());
}

} // namespace Zelk::BbCode
