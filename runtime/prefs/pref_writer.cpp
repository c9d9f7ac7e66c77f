/*
 * Two paths feed one commit routine. Submit copies the values into _pending and wakes the thread
 * in Run, while CommitNow does the copy and commits on the caller's thread. Commit swaps _pending
 * with _writing and passes the rows to PrefDatabase::Replace with _mutex released. Progress is
 * kept in two counters: _submitted numbers the snapshots and _committed names the last one dealt
 * with. The thread and its waiters share _changed, so each change is announced with notify_all.
 */
#include "runtime/prefs/pref_writer.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

struct Writers {
    std::mutex mutex;
    // Not owned: a writer adds itself on construction and erases itself on destruction.
    std::vector<PrefWriter*> live;
};

// Never destroyed: the process-wide store closes during exit, possibly after
// this would have been.
Writers& AllWriters() {
    static Writers* writers = new Writers;
    return *writers;
}

}  // namespace

PrefWriter::PrefWriter(std::unique_ptr<PrefDatabase> database, std::filesystem::path file)
    : _database(std::move(database)), _file(std::move(file)) {
    std::lock_guard lock(AllWriters().mutex);
    AllWriters().live.push_back(this);
}

PrefWriter::~PrefWriter() {
    {
        std::lock_guard lock(AllWriters().mutex);
        std::erase(AllWriters().live, this);
    }
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

std::uint64_t PrefWriter::Submit(const PrefMap& values) {
    std::lock_guard lock(_mutex);
    Copy(values);
    ++_submitted;
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    _changed.notify_all();
    return _submitted;
}

bool PrefWriter::CommitNow(const PrefMap& values) {
    std::unique_lock lock(_mutex);
    // The commit in progress is using _writing and the connection without the lock.
    _changed.wait(lock, [&] { return !_committing; });
    Copy(values);
    ++_submitted;
    Commit(lock);
    return _lastCommitOk;
}

// Assigning in place keeps each key's and text's storage from the last
// snapshot, so a save of the same keys allocates nothing.
void PrefWriter::Copy(const PrefMap& values) {
    _pending.resize(values.size());
    auto row = _pending.begin();
    for (const auto& [key, value] : values) {
        row->first.assign(key);
        row->second = value;
        ++row;
    }
}

bool PrefWriter::Wait(std::uint64_t number) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _committed >= number; });
    return _lastCommitOk;
}

std::optional<std::string> PrefWriter::TakeFailure() {
    std::lock_guard lock(_mutex);
    return std::exchange(_unreportedFailure, std::nullopt);
}

void PrefWriter::WaitForFile(const std::filesystem::path& file) {
    std::lock_guard lock(AllWriters().mutex);
    for (PrefWriter* writer : AllWriters().live) {
        if (writer->_file != file) continue;
        // The registry lock stays held while waiting, which keeps this writer from being destroyed
        // meanwhile.
        std::unique_lock writerLock(writer->_mutex);
        writer->_changed.wait(writerLock, [&] { return writer->_committed >= writer->_submitted; });
    }
}

void PrefWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _stopping || (!_committing && _committed < _submitted); });
        // Tested before _stopping, so a snapshot submitted just before destruction is still
        // written.
        if (!_committing && _committed < _submitted) {
            Commit(lock);
        } else if (_stopping) {
            return;
        }
    }
}

// Takes the pending snapshot and writes it with the lock released, so
// Submit never waits for the disk.
void PrefWriter::Commit(std::unique_lock<std::mutex>& lock) {
    _committing = true;
    std::swap(_pending, _writing);
    // Read before unlocking: if Submit raises _submitted from 5 to 6 during the write, _committed
    // becomes 5 and Run goes round again.
    const std::uint64_t number = _submitted;
    lock.unlock();
    std::string error = _database->Replace(_writing);
    lock.lock();
    _committing = false;
    // Advances after a failure too, or waiters would hang.
    _committed = number;
    _lastCommitOk = error.empty();
    if (!error.empty()) _unreportedFailure = std::move(error);
    _changed.notify_all();
}

}  // namespace Engine
