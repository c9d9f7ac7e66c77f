/*
 * Records named events twice: as JSON lines appended to a file, and as a bounded list in memory.
 * CustomEvent stamps the event, has it turned into one line and appended, and only then moves it
 * into the list, so a failed write still leaves the event readable. The list, the chosen path and
 * the files already complained about share one recorder.
 */
#include "platform/analytics.h"

#include "platform/data_dir.h"
#include "platform/log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <set>

namespace Engine::Analytics {
namespace {

// Process-wide by design, like the recorder it stands for.
struct Recorder {
    std::vector<Event> events;
    std::filesystem::path output;
    std::set<std::filesystem::path> failedFiles;  // each logged once
};

// Built on first use, so a call made during static initialisation still finds a live recorder.
Recorder& State() {
    static Recorder recorder;
    return recorder;
}

std::string Now() {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
}

std::string Line(const Event& event) {
    nlohmann::json values = nlohmann::json::object();
    // The init capture gives the structured binding a name of its own, since before C++20 a lambda
    // could not capture one directly.
    for (const auto& [key, value] : event.Parameters)
        std::visit([&, &key = key](const auto& v) { values[key] = v; }, value);
    nlohmann::json line{{"event", event.Name}, {"timestamp", event.Timestamp}, {"values", values}};
    // Bad UTF-8 from a caller must not lose the whole line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Opens the file anew for each event, so a path set by SetOutputFile takes effect with the next
// one.
void Append(const std::string& line) {
    Recorder& recorder = State();
    std::filesystem::path file = OutputFile();
    // Not checked: if the folder could not be made, opening the file fails and is reported below.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    // A buffered write error shows in the stream's state only after the flush, so this must
    // precede the test.
    out.flush();
    if (out) return;
    if (recorder.failedFiles.insert(file).second)
        Log::Error("Analytics cannot write to {}; events are kept in memory only", file.string());
}

}  // namespace

void CustomEvent(std::string_view name, const Values& values) {
    if (name.empty()) {
        Log::Warning("An analytics event without a name was dropped");
        return;
    }
    Recorder& recorder = State();
    Event event{std::string(name), values, Now()};
    Append(Line(event));
    // Drops the oldest event first, so the list stays within RecordedLimit.
    if (recorder.events.size() >= RecordedLimit) recorder.events.erase(recorder.events.begin());
    recorder.events.push_back(std::move(event));
}

// A view of the live list: later events and ClearRecorded change it, so copy what must last.
const std::vector<Event>& RecordedEvents() { return State().events; }

void ClearRecorded() { State().events.clear(); }

// An empty path brings back the default file in the data folder.
void SetOutputFile(std::filesystem::path file) { State().output = std::move(file); }

std::filesystem::path OutputFile() {
    const Recorder& recorder = State();
    return recorder.output.empty() ? DataDir::Path() / "analytics.jsonl" : recorder.output;
}

}  // namespace Engine::Analytics
