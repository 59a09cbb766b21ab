#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Runs a test inside a fresh empty working directory, since the game reads
// and writes files relative to it. Removed again at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `content` to `relative` (folders made as needed).
    static void write(const std::filesystem::path& relative, const std::string& content) {
        if (relative.has_parent_path()) std::filesystem::create_directories(relative.parent_path());
        std::ofstream(relative, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
