// HeadlessSessionTest.cpp: a session sets the process up and puts it back, so runs in one
// process cannot see each other.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

TEST(HeadlessSession, SetsUpAndPutsBackEverythingItTouches) {
    int resets = 0;
    std::string save;
    float firstDraw = 0;
    {
        HeadlessSession::Options o;
        o.resetStatics = [&] { ++resets; };
        o.levelsDir = fs::temp_directory_path().string();
        HeadlessSession s(o);
        EXPECT_EQ(resets, 1);
        save = s.SaveDir();
        ASSERT_TRUE(s.SaveOpened());
        EXPECT_TRUE(fs::is_directory(save));
        EXPECT_EQ(Engine::CurrentBackend(), &s.Backend());
        firstDraw = Random::Value();

        SceneObject::Create("left over");
        Prefs::SetInt("k", 1);
        Log::Error("boom", "  at here");
        Log::Exception("ContentError", "bad level");
        ASSERT_EQ(s.Errors(), 2);
        EXPECT_EQ(s.FirstError()->message, "boom");
        EXPECT_EQ(s.FirstError()->trace, "  at here");
        EXPECT_EQ(s.Entries()[1].errorType, "ContentError");
        EXPECT_EQ(s.Entries()[1].message, "bad level");
        EXPECT_TRUE(s.Reported("ContentError"));
        EXPECT_FALSE(s.Reported("MissingReferenceError"));
    }
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(fs::exists(save)) << "the temporary save folder is removed";
    EXPECT_EQ(Engine::CurrentBackend(), nullptr);
    EXPECT_EQ(Prefs::FilePath(), "");
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_EQ(SceneObject::Find("left over"), nullptr);

    // The next session sees none of it, and draws the same numbers from the same seed.
    HeadlessSession next;
    EXPECT_EQ(next.Errors(), 0);
    EXPECT_NE(next.SaveDir(), save);
    EXPECT_EQ(Random::Value(), firstDraw);
}

// A run that reports errors as they come (the driver) sees the store's, logged while the
// session starts, and stops hearing once the session is gone.
TEST(HeadlessSession, LogCallbackSeesEntriesFromTheStartUntilTheEnd) {
    std::vector<std::string> heard;
    {
        HeadlessSession::Options o;
        o.save = HeadlessSession::Save::Folder;  // with no folder: the store says so
        o.onLog = [&](const LogEntry& e) { heard.push_back(e.message); };
        HeadlessSession s(o);
        EXPECT_FALSE(s.SaveOpened());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NE(heard[0].find("no save folder given"), std::string::npos) << heard[0];
        Log::Error("later");
        EXPECT_EQ(heard.back(), "later");
    }
    const std::size_t atEnd = heard.size();
    Log::Error("after the session");
    EXPECT_EQ(heard.size(), atEnd);
}
