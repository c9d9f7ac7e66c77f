// Fuzzes the preference file as the game finds it on disk: the whole input
// as the file (prefs_file_fuzz), or split into the file and a journal beside
// it (prefs_journal_fuzz, ZS_FUZZ_JOURNAL). Whatever the bytes, the store
// must open without a crash and the next save must reach the disk: a damaged
// file is moved aside, never left to fail every save. The files live in
// /dev/shm when there is one, so the disk is not worn by millions of saves.
//
// ZS_FUZZ_MAKE_SEED=FILE writes an input holding a real store's files to
// FILE and exits, to start the corpus from something SQLite accepts.

#include "fuzz/fuzz_support.h"
#include "platform/prefs.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = base / ("zs-prefs-fuzz-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void Write(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

std::vector<char> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void FillStore(Engine::PreferenceStore& store) {
    store.SetInt("TimesGamePlayed", 3);
    store.SetFloat("EffectAudioVolume", 0.5f);
    store.SetString("Language", "ChineseSimplified");
    store.SetInt("P0.L3.HS", 1200);
}

// A journal input is one byte choosing the split, the file, then its journal.
void MakeSeed(const fs::path& seed) {
    const fs::path file = Folder() / "seed.db";
    std::vector<char> input;
    {
        Engine::PreferenceStore store(file);
        FillStore(store);
        store.SaveAndWait();
#ifdef ZS_FUZZ_JOURNAL
        // While the store is open the save sits in the journal.
        const std::vector<char> database = Read(file), journal = Read(file.string() + "-wal");
        const std::size_t total = database.size() + journal.size();
        input.push_back(static_cast<char>(total ? database.size() * 255 / total : 0));
        input.insert(input.end(), database.begin(), database.end());
        input.insert(input.end(), journal.begin(), journal.end());
#endif
    }
#ifndef ZS_FUZZ_JOURNAL
    input = Read(file);
#endif
    std::ofstream(seed, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seed = std::getenv("ZS_FUZZ_MAKE_SEED")) {
        MakeSeed(seed);
        fs::remove_all(Folder());
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const fs::path folder = Folder();
    const fs::path file = folder / "prefs.db";
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
#ifdef ZS_FUZZ_JOURNAL
    const auto [database, journal] = Fuzz::Split(data, size);
    Write(file, database);
    Write(file.string() + "-wal", journal);
#else
    Write(file, std::span(data, size));
#endif
    Engine::PreferenceStore store(file);
    (void)store.Entries();
    FillStore(store);
    Fuzz::Check(store.IsPersistent());
    Fuzz::Check(store.SaveAndWait());
    return 0;
}
