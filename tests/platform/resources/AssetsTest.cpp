// AssetsTest.cpp: reading and listing data assets, folder overrides, and refused paths.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../TestFiles.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/base/Errors.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Log.h"
#include "platform/resources/Assets.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of its statement, so the text is in the file before the
// caller goes on. Binary mode keeps it byte for byte.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// root/           LevelData/ with files, a folder named like a file, and symlinks in and out
// outside/, root-sibling/  what no resource path may reach
// other/          a second level set served through a folder override
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Use(&backend);
        // The root is read before SetRoot replaces it, so that TearDown can put it back for later
        // tests.
        previousRoot = Assets::Root();
        top = FreshTempFolder("assets");
        root = top / "root";
        for (const char* name : {"b.json", "a.json", "B.json", "10.json", "2.json", "a.txt"})
            Write(root / "LevelData" / name, std::string("level ") + name);
        // A folder whose name ends like a file must be neither readable nor listed.
        fs::create_directories(root / "LevelData" / "dir.json");
        Write(root / "readme.txt", "readme");
        Write(top / "outside" / "secret.json", "secret");
        Write(top / "root-sibling" / "s.json", "sibling");
        Write(top / "other" / "z.json", "other z");
        Write(top / "other" / "m.json", "other m");
        // A relative link target is resolved from the folder holding the link, so this one stays
        // in LevelData while "../../outside" climbs out of the root.
        fs::create_symlink("a.json", root / "LevelData" / "inner.json");
        fs::create_symlink("../../outside/secret.json", root / "LevelData" / "out.json");
        fs::create_symlink("../outside", root / "escape");
        // The target's path begins with the same characters as the root's, so comparing plain
        // string prefixes would wrongly accept it.
        fs::create_symlink("../root-sibling", root / "sibling");
        // This link leads back into the normal root, which lies outside the folder once "other"
        // serves as the override.
        fs::create_symlink("../root/LevelData/a.json", top / "other" / "back.json");
        Assets::SetRoot(root.string());
        Log::SetEcho(false);
    }
    // Override, root, echo and backend are set through static calls and outlast the fixture, so
    // each is undone here. The backend is a member, so it must be out of use before the fixture is
    // destroyed.
    void TearDown() override {
        Assets::SetFolderOverride("LevelData", "");
        Assets::SetRoot(previousRoot);
        Log::SetEcho(true);
        Engine::Use(nullptr);
        fs::remove_all(top);
    }

    HeadlessBackend backend;
    std::string previousRoot;
    fs::path top, root;
};

TEST_F(AssetsTest, ReadsFilesBelowTheRoot) {
    EXPECT_EQ(Assets::ReadText("LevelData/a.json"), "level a.json");
    EXPECT_EQ(Assets::ReadText("./LevelData//b.json"), "level b.json");
    EXPECT_EQ(Assets::ReadText("LevelData/inner.json"), "level a.json");  // symlink inside
    EXPECT_EQ(Assets::ReadText("readme.txt"), "readme");
}

TEST_F(AssetsTest, MissingFilesGiveNothing) {
    // A path that names no readable file gives nullopt, not an exception, even when it names a
    // folder or runs on through a regular file. Throwing is kept for paths that leave the folder,
    // as the next test checks.
    for (const char* path : {"LevelData/nope.json", "Nope/a.json", "LevelData",
                             "LevelData/dir.json", "", "LevelData/a.json/x"}) {
        EXPECT_EQ(Assets::ReadText(path), std::nullopt) << path;
    }
}

TEST_F(AssetsTest, PathsLeavingTheFolderAreRefused) {
    // The last entry gives its length, 16 + 1 + 14 = 31, so the zero byte stays inside the string.
    // Code that treated it as a C string would stop there and read a.json.
    const std::string paths[] = {
        "/etc/passwd",
        (top / "outside" / "secret.json").string(),
        "../outside/secret.json",
        "LevelData/../../outside/secret.json",
        "LevelData/../LevelData/a.json",  // stays inside, but ".." is never needed
        "LevelData/out.json",             // symlink to a file outside
        "escape/secret.json",             // symlinked folder outside
        "sibling/s.json",                 // outside, though its path starts like the root's
        std::string("LevelData/a.json\0/../../outside", 31),
    };
    for (const auto& p : paths) {
        EXPECT_THROW(Assets::ReadText(p), ContentError) << p;
    }
    EXPECT_THROW(Assets::List("..", ".json"), ContentError);
    EXPECT_THROW(Assets::List("escape", ".json"), ContentError);
    EXPECT_THROW(Assets::List("/tmp", ".json"), ContentError);
}

TEST_F(AssetsTest, ListsMatchingFilesInByteOrder) {
    // Digits sort before capitals and capitals before small letters, and "10" comes before "2"
    // because '1' is less than '2'. The folder dir.json and the outward link out.json are left
    // out, while the inner link stays.
    EXPECT_EQ(
        Assets::List("LevelData", ".json"),
        (std::vector<std::string>{"LevelData/10.json", "LevelData/2.json", "LevelData/B.json",
                                  "LevelData/a.json", "LevelData/b.json", "LevelData/inner.json"}));
    EXPECT_EQ(Assets::List("LevelData/", ".txt"), std::vector<std::string>{"LevelData/a.txt"});
    EXPECT_EQ(Assets::List("", ".txt"), std::vector<std::string>{"readme.txt"});
    EXPECT_TRUE(Assets::List("Missing", ".json").empty());
    // The suffix is matched with its case, so ".JSON" finds none of the ".json" files.
    EXPECT_TRUE(Assets::List("LevelData", ".JSON").empty());
}

TEST_F(AssetsTest, FolderOverrideServesAnotherDirectoryAndConfinesToIt) {
    Assets::SetFolderOverride("LevelData", (top / "other").string());
    // The link back.json is missing from the list because it leads out of the override folder.
    EXPECT_EQ(Assets::List("LevelData", ".json"),
              (std::vector<std::string>{"LevelData/m.json", "LevelData/z.json"}));
    EXPECT_EQ(Assets::ReadText("LevelData/z.json"), "other z");
    // The override replaces the folder and is not layered over it: a.json exists below the root
    // but is not looked for there.
    EXPECT_EQ(Assets::ReadText("LevelData/a.json"), std::nullopt);
    EXPECT_EQ(Assets::ReadText("readme.txt"), "readme");  // other folders still come from root
    // The target is inside the root, yet the read is refused, since paths below LevelData are now
    // confined to the override folder.
    EXPECT_THROW(Assets::ReadText("LevelData/back.json"), ContentError);
    EXPECT_THROW(Assets::ReadText("LevelData/../readme.txt"), ContentError);
    Assets::SetFolderOverride("LevelData", "");
    EXPECT_EQ(Assets::ReadText("LevelData/a.json"), "level a.json");
}

TEST_F(AssetsTest, RootIsFoundFromTheEnvironmentThenWhereTheBuildRecordedIt) {
    const char* saved = std::getenv("TAPSERVE_ASSETS");
    // The text is copied at once because a later setenv or unsetenv may invalidate the pointer
    // from getenv.
    std::string keep = saved ? saved : "";
    ::setenv("TAPSERVE_ASSETS", root.c_str(), 1);
    Assets::SetRoot("");
    EXPECT_EQ(fs::path(Assets::Root()), root);
    ::unsetenv("TAPSERVE_ASSETS");
    Assets::SetRoot("");
    // Whatever folder the build is in, it recorded where the source tree's assets are.
    EXPECT_EQ(fs::weakly_canonical(Assets::Root()),
              fs::weakly_canonical(fs::path(TAPSERVE_SOURCE_DIR) / "assets"));
    // If the variable was not set at the start, it stays unset, as the test found it.
    if (saved) ::setenv("TAPSERVE_ASSETS", keep.c_str(), 1);
}

}  // namespace
