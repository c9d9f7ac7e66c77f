#pragma once
// Records the log lines written while it lives, so tests can assert on them.

#include "platform/log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class LogCapture {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture()
        : _id(Engine::Log::AddObserver(
              [this](Engine::LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); })) {}
    ~LogCapture() { Engine::Log::RemoveObserver(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const { return At(Engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return At(Engine::LogLevel::Warning); }

    // True when some error line contains every one of `fragments`.
    bool HasError(std::initializer_list<std::string_view> fragments) const {
        return Has(Errors(), fragments);
    }
    bool HasWarning(std::initializer_list<std::string_view> fragments) const {
        return Has(Warnings(), fragments);
    }
    // True when some line of any level contains `fragment`.
    bool Mentions(std::string_view fragment) const { return CountOf(fragment) > 0; }
    // How many lines of any level contain `fragment`.
    std::ptrdiff_t CountOf(std::string_view fragment) const {
        return std::count_if(_lines.begin(), _lines.end(),
                             [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
    }

private:
    std::vector<std::string> At(Engine::LogLevel level) const {
        std::vector<std::string> found;
        for (const Line& line : _lines) {
            if (line.level == level) found.push_back(line.text);
        }
        return found;
    }
    static bool Has(const std::vector<std::string>& lines, std::initializer_list<std::string_view> fragments) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(fragments.begin(), fragments.end(),
                               [&](std::string_view fragment) { return line.find(fragment) != std::string::npos; });
        });
    }

    std::vector<Line> _lines;
    int _id;
};
