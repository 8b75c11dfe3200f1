#pragma once

#include "platform/core/LogSink.h"
#include "platform/core/Random.h"
#include "services/logging/LogText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The game's logger. Each entry point joins its arguments with single spaces ("Null" for a missing
// one), shows a leading "[Tag]" argument as the sender, and writes one line to the platform log sink.
// Main thread only: the join buffer and the tag colours are shared.
class D {
public:
    static constexpr std::int32_t DEFAULT_SIZE = 12;

    template <class... TArgs>
    static void Log(const TArgs&... args) {
        Write(Platform::ELogLevel::Log, args...);
    }
    template <class... TArgs>
    static void Warning(const TArgs&... args) {
        Write(Platform::ELogLevel::Warning, args...);
    }
    template <class... TArgs>
    static void Error(const TArgs&... args) {
        Write(Platform::ELogLevel::Error, args...);
    }
    template <class... TArgs>
    static void Exception(const TArgs&... args) {
        Write(Platform::ELogLevel::Exception, args...);
    }

    // The size asked of the log console; lines are wrapped in a size tag while it is not the default.
    static std::int32_t FontSize();
    static void FontSize(std::int32_t size);

    // Inside the editor, tags are shown bold in a colour drawn once per tag from a source; the
    // headless game runs outside it, with none. Sets the source for one scope (null: none) and puts
    // the previous one back, so no source outlives its owner in here.
    class ScopedEditorColours {
    public:
        explicit ScopedEditorColours(Platform::IRandom* random);
        ScopedEditorColours(const ScopedEditorColours&) = delete;
        ScopedEditorColours& operator=(const ScopedEditorColours&) = delete;
        ~ScopedEditorColours();

    private:
        Platform::IRandom* _previous;
    };

    // Back to the state of a fresh run: default size, no editor colours, no remembered tags.
    static void Reset();

private:
    struct State {
        std::int32_t fontSize = DEFAULT_SIZE;
        Platform::IRandom* editorRandom = nullptr;
        std::map<std::string, std::string, std::less<>> coloredName;
        std::string builder;
        bool composing = false;
    };

    static State& Shared();
    // Returns whether the line is wrapped in a size tag, so that its end matches its start.
    static bool BeginLine(std::string& line);
    static bool IsTag(std::string_view text);
    // Turns the tag written from start on into the sender name.
    static void SenderName(std::string& line, std::size_t start);
    static void EndLine(std::string& line, bool sized);

    template <class TFirst, class... TRest>
    static void Compose(std::string& line, const TFirst& first, const TRest&... rest) {
        std::size_t start = line.size();
        Logging::AppendText(line, first);
        bool tag = IsTag(std::string_view(line).substr(start));
        if (tag) SenderName(line, start);
        if constexpr (sizeof...(TRest) > 0) {
            if (!tag) line += ' ';
            Join(line, rest...);
        }
    }

    template <class TFirst, class... TRest>
    static void Join(std::string& line, const TFirst& first, const TRest&... rest) {
        Logging::AppendText(line, first);
        ((line += ' ', Logging::AppendText(line, rest)), ...);
    }

    template <class... TArgs>
    static void Write(Platform::ELogLevel level, const TArgs&... args) {
        State& state = Shared();
        // A value whose text conversion logs would otherwise clear the shared line mid-way.
        std::string nested;
        std::string& line = state.composing ? nested : state.builder;
        bool outer = !state.composing;
        state.composing = true;
        struct Done {
            State& state;
            bool outer;
            ~Done() {
                if (outer) state.composing = false;
            }
        } done{state, outer};
        bool sized = BeginLine(line);
        if constexpr (sizeof...(TArgs) > 0) Compose(line, args...);
        EndLine(line, sized);
        Platform::LogSink::Instance().Write(level, line);
    }
};
