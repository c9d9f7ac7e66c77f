#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
// CTest runs tests in parallel processes, so the name carries the process id.

#include <unistd.h>

#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir() {
        static int count = 0;
        _path = std::filesystem::temp_directory_path() /
                ("zs-test-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};
