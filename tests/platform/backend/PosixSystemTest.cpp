// PosixSystemTest.cpp: the data folder and the special files the POSIX file layer refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "../TestFiles.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/backend/posix/PosixSystem.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class EnvVar {
public:
    // The old value is copied into a string before Set runs, because the pointer from getenv may
    // not survive a change to the environment.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        Set(value);
    }
    ~EnvVar() { Set(old_ ? old_->c_str() : nullptr); }
    // A null value removes the variable, while "" leaves it set but empty. The saved value is not
    // touched, so a test may call this repeatedly and still get the original back at the end.
    void Set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    // Held as a bare pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set at first, which the destructor must tell apart from an
    // empty string.
    std::optional<std::string> old_;
};

TEST(PosixSystem, DataFolderFollowsXdgThenHome) {
    EnvVar home("HOME", "/home/u");
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    // An absolute XDG path is used; a relative, empty or unset one falls back to the folder under
    // HOME.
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
        // A null pointer must not be streamed as text, hence the substitute.
        EXPECT_EQ(PosixSystem::DataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(PosixSystem, AssetsComeFromTheEnvironmentThenWhereTheBuildRecordedThem) {
    EnvVar env("TAPSERVE_ASSETS", "/somewhere/assets");
    EXPECT_EQ(PosixSystem::AssetsFolder(), "/somewhere/assets");
    // An empty value counts as not set, so the lookup moves on to the recorded path.
    env.Set("");
    // Not next to the test binary: the path recorded at build time, wherever the build folder is.
    EXPECT_EQ(fs::weakly_canonical(PosixSystem::AssetsFolder()),
              fs::weakly_canonical(fs::path(TAPSERVE_SOURCE_DIR) / "assets"));
}

TEST(PosixFileSystem, ReadsOnlyRegularFilesUpToTheCap) {
    const fs::path dir = FreshTempFolder("posix");
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file") << "12345";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    PosixFileSystem files;
    // The cap is inclusive: five bytes pass with a cap of 5 and are refused with 4.
    const struct {
        const char* path;
        std::size_t cap;
        const char* error;  // nullptr: reads "12345"
    } cases[] = {
        {"/file", 5, nullptr},
        {"/file", 4, "larger than 4 bytes"},
        {"/fifo", 100, "is not a regular file"},  // without a writer a blocking open would hang
        {"/folder", 100, "is a folder, not a regular file"},
        {"/missing", 100, "cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Fresh for each case, so a message left from the previous one cannot satisfy the check.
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
    // Reading this device yields no end of file, so a reader that trusted it would run on up to
    // the cap.
    EXPECT_FALSE(files.ReadFile("/dev/zero", 1 << 20, error)) << "a device is no regular file";
    fs::remove_all(dir);
}

// What a write does to each kind of thing already at its path: regular files and links to them
// are replaced, anything else is left exactly as it was.
TEST(PosixFileSystem, WritesReplaceOnlyRegularFilesOrLinksToThem) {
    const fs::path dir = FreshTempFolder("target");
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file") << "old";
    std::ofstream(dir / "linked") << "old";
    fs::create_symlink(dir / "linked", dir / "link");
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    fs::create_symlink("/dev/null", dir / "devlink");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Making a device node usually needs privileges, so a failure is remembered and its row
    // skipped instead of failing the test.
    const bool haveNode = ::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // A regular file standing where "plain/inside" needs a folder.
    std::ofstream(dir / "plain") << "x";
    PosixFileSystem files;
    const struct {
        const char* name;
        const char* error;  // nullptr: written
    } cases[] = {
        {"file", nullptr},
        {"new", nullptr},
        {"link", nullptr},  // the link itself is replaced, its old target kept
        {"dangling", "symlink to nothing"},
        {"devlink", "a device"},
        {"null", "a device"},
        {"fifo", "a FIFO"},
        {"folder", "a folder"},
        {"plain/inside", "cannot create a file in folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "null" && !haveNode) continue;
        const fs::path path = dir / c.name;
        // symlink_status does not follow links, so "dangling" and "devlink" are compared as links
        // and not as what they point to.
        const fs::file_status before = fs::symlink_status(path);
        const std::string error = files.WriteAtomically(path.string(), "new", false);
        if (!c.error) {
            EXPECT_EQ(error, "");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(fs::symlink_status(path).type(), before.type()) << "left as it was";
        }
    }
    // A write that went through "link" would have changed this file to "new".
    std::ifstream linked(dir / "linked");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(linked), {}), "old");
    EXPECT_NE(files.WriteAtomically("/dev/null", "x", false), "");
    // Replacing by rename could, with enough privileges, turn the system's own device into a plain
    // file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Neither the successful nor the refused writes may leave a temporary file behind.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    fs::remove_all(dir);
}

TEST(PosixFileSystem, SharedFilesAndFoldersHonourTheUmask) {
    const fs::path dir = FreshTempFolder("umask");
    PosixFileSystem files;
    // The umask belongs to the whole process. Results are therefore kept in variables and asserted
    // after it is put back, since a failing ASSERT returns at once and would leave 077 in force
    // for later tests.
    const mode_t old = ::umask(077);
    const std::string folderError = files.MakeFolder((dir / "shots").string(), false);
    const std::string fileError =
        files.WriteAtomically((dir / "shots" / "a.png").string(), "x", false);
    ::umask(old);
    ASSERT_EQ(folderError, "");
    ASSERT_EQ(fileError, "");
    // A umask of 077 strips all group and other bits: 0777 becomes 0700 for a folder, and 0666
    // becomes 0600 for a file.
    ExpectOwnerOnly(dir / "shots", dir / "shots" / "a.png");
    fs::remove_all(dir);
}

}  // namespace
