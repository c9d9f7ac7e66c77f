#pragma once
// Commits snapshots of the preference store on a thread of its own, so a
// frame that saves never waits on the disk. One snapshot waits at most: a
// later save replaces one the writer has not begun, since it holds every
// value the earlier one held. The thread starts with the first snapshot; a
// caller that must wait for the disk anyway commits on its own thread.

#include "runtime/prefs/pref_database.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

class PrefWriter {
public:
    PrefWriter(std::unique_ptr<PrefDatabase> database, std::filesystem::path file);
    // Commits the pending snapshot, if any, then stops.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    // Copies `values` as the next snapshot for the thread to commit (reusing
    // the buffers of earlier ones) and returns its number.
    std::uint64_t Submit(const PrefMap& values);
    // Commits `values` on the caller's thread, after a commit in progress;
    // a snapshot still pending is covered by it. True when it reached the disk.
    bool CommitNow(const PrefMap& values);
    // Waits until snapshot `number` or a later one is committed; true when
    // that commit reached the disk.
    bool Wait(std::uint64_t number);
    // The account of a failed commit nobody has been told of yet; the writer
    // never logs itself, since the log belongs to the game's thread.
    std::optional<std::string> TakeFailure();

    // Waits for every writer of `file` in this process, so a store opened on
    // it reads what was saved to it.
    static void WaitForFile(const std::filesystem::path& file);

private:
    void Run();
    void Copy(const PrefMap& values);
    void Commit(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<PrefDatabase> _database;
    const std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable _changed;
    PrefRows _pending;
    PrefRows _writing;
    std::uint64_t _submitted = 0;
    std::uint64_t _committed = 0;
    bool _committing = false;  // by the thread or by CommitNow: never both at once
    bool _lastCommitOk = true;
    std::optional<std::string> _unreportedFailure;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
