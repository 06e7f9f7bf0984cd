// PosixSystemTest.cpp: the data folder and the special files the POSIX file layer refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/backend/posix/PosixSystem.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        Set(value);
    }
    ~EnvVar() { Set(old_ ? old_->c_str() : nullptr); }
    void Set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PosixSystem, DataFolderFollowsXdgThenHome) {
    EnvVar home("HOME", "/home/u");
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    const struct {
        const char* xdg;  // nullptr: unset
        const char* expected;
    } cases[] = {
        {"/data/x", "/data/x/tapserve"},
        {"relative/x", "/home/u/.local/share/tapserve"},
        {"", "/home/u/.local/share/tapserve"},
        {nullptr, "/home/u/.local/share/tapserve"},
    };
    for (const auto& c : cases) {
        xdg.Set(c.xdg);
        EXPECT_EQ(PosixSystem::DataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(PosixSystem, AssetsComeFromTheEnvironmentThenWhereTheBuildRecordedThem) {
    EnvVar env("TAPSERVE_ASSETS", "/somewhere/assets");
    EXPECT_EQ(PosixSystem::AssetsFolder(), "/somewhere/assets");
    env.Set("");
    // Not next to the test binary: the path recorded at build time, wherever the build folder is.
    EXPECT_EQ(fs::weakly_canonical(PosixSystem::AssetsFolder()),
              fs::weakly_canonical(fs::path(TAPSERVE_SOURCE_DIR) / "assets"));
}

TEST(PosixFileSystem, ReadsOnlyRegularFilesUpToTheCap) {
    fs::path dir = fs::temp_directory_path() / ("tapserve-posix-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file") << "12345";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    PosixFileSystem files;
    const struct {
        const char* path;
        std::size_t cap;
        const char* error;  // nullptr: reads "12345"
    } cases[] = {
        {"/file", 5, nullptr},
        {"/file", 4, "larger than 4 bytes"},
        {"/fifo", 100, "not a regular file"},  // without a writer a blocking open would hang
        {"/folder", 100, "not a regular file"},
        {"/missing", 100, "cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        std::optional<std::string> text = files.ReadFile(dir.string() + c.path, c.cap, error);
        if (!c.error) {
            EXPECT_EQ(text, "12345");
        } else {
            EXPECT_FALSE(text);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_FALSE(files.ReadFile("/dev/zero", 1 << 20, error)) << "a device is no regular file";
    fs::remove_all(dir);
}

}  // namespace
