#pragma once
// The analytics recorder: custom events with a name and values, appended
// as one JSON line each to analytics.jsonl in the user's data folder and
// kept in memory (the latest ones) for tests. Nothing is sent anywhere and
// nothing answers.
//
//   Analytics::CustomEvent("GameOver", {{"score", 1200}, {"level", "Level_3"}, {"time", 93.5}});

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Analytics {

using Value = std::variant<std::string, std::int64_t, double, bool>;
using Values = std::map<std::string, Value, std::less<>>;

struct Event {
    std::string Name;
    Values Parameters;
    std::string Timestamp;  // UTC, ISO 8601
};

// How many recorded events memory keeps; older ones are dropped.
inline constexpr std::size_t RecordedLimit = 1024;

void CustomEvent(std::string_view name, const Values& values = {});

const std::vector<Event>& RecordedEvents();
void ClearRecorded();

// Where the lines go; an empty path goes back to the user's data folder.
void SetOutputFile(std::filesystem::path file);
std::filesystem::path OutputFile();

}  // namespace Engine::Analytics
