#pragma once

#include "services/localization/bbcode/BbCodeText.h"

#include "platform/core/Exception.h"

#include <cstdint>
#include <string>

namespace Orvantis::Languages::BbCode {

// The formatter's step limit: a text too long to format, of its own type so that a caller can tell it
// from a provider's failure.
class BbCodeStepLimitException : public Platform::DataException {
public:
    using Platform::DataException::DataException;
};

// Walks a parsed text and lets the provider write each tag. Throws BbCodeStepLimitException past
// 1,025 steps (characters plus tag events); provider failures pass through.
class BbFormatter {
public:
    static constexpr std::int32_t StepLimit = 1024;
    static constexpr const char* StepLimitMessage =
        "BBCodeParsingError: Endless loop or too long text (mote than 1024)";

    static std::string Format(const BbCodeText& code, IBbFormatProvider& format);
    // The same written over into, which keeps its storage.
    static void Format(const BbCodeText& code, IBbFormatProvider& format, std::string& into);
};

// Writes the tags back as bracket markup, without their arguments.
class NoFormatProvider final : public IBbFormatProvider {
public:
    void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// Writes the tags in curly braces, without their arguments.
class CurlyBracesFormatProvider final : public IBbFormatProvider {
public:
    void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

} // namespace Orvantis::Languages::BbCode
