// HeadlessSessionTest.cpp: a session sets the process up and puts it back, so runs in one
// process cannot see each other.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/DebugLines.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"

namespace fs = std::filesystem;

TEST(HeadlessSession, SetsUpAndPutsBackEverythingItTouches) {
    int resets = 0;
    std::string save;
    float firstDraw = 0;
    {
        HeadlessSession::Options o;
        o.resetStatics = [&] { ++resets; };
        o.folderOverrides = {{"LevelData", fs::temp_directory_path().string()}};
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

// Every engine static a session can change, changed, and none of it seen by the next session.
TEST(HeadlessSession, TheNextSessionStartsOnAFreshEngine) {
    int hookRuns = 0;
    const std::string empty = (fs::temp_directory_path() / "tapserve-no-levels").string();
    fs::create_directories(empty);
    {
        HeadlessSession s;
        Scenes::Register("Left", [] {});
        Scenes::Load("Left");
        World::Get().AddHook(FramePhase::EndOfFrame, [&] { ++hookRuns; });
        Physics::Gravity({0, -1, 0});
        Time::TimeScale(0.5f);
        Application::TargetFrameRate(30);
        DebugLines::Add({{0, 0, 0}, {1, 0, 0}, Color::Red(), 1e9f});
        Assets::SetFolderOverride("LevelData", empty);
        ASSERT_TRUE(Assets::List("LevelData", ".json").empty());
        SceneObject::Create("Canvas")->Add<UI::Canvas>();
        Input::Queue({PointerEvent::Kind::Down, 10, 10});
        s.Frames(1);
        ASSERT_TRUE(Input::Held());
        ASSERT_EQ(hookRuns, 1);
        Application::Quit();
        Log::Error("left behind");
    }
    HeadlessSession next;
    EXPECT_FALSE(Scenes::Has("Left"));
    EXPECT_EQ(Scenes::PendingScene(), "");
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Time::UnscaledTime(), 0);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(DebugLines::All().empty());
    EXPECT_FALSE(Assets::List("LevelData", ".json").empty()) << "the override is gone";
    EXPECT_FALSE(Input::Held());
    EXPECT_EQ(Log::ErrorCount(), 0);
    next.Frames(1);
    EXPECT_EQ(hookRuns, 1) << "the old session's hook is gone";
    // Without a canvas in this session, nothing asks the old interface whether a press is on it.
    Input::Queue({PointerEvent::Kind::Down, 10, 10});
    EXPECT_NO_THROW(next.Frames(1));
    EXPECT_FALSE(Input::OverInteractiveUI());
    fs::remove_all(empty);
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

// A scratch folder holds the caller's files only: the store stays in memory, writes nothing
// there and is not reopened on it, and the folder goes at the end.
TEST(HeadlessSession, ScratchFolderKeepsTheStoreInMemory) {
    std::string scratch;
    {
        HeadlessSession::Options o;
        o.save = HeadlessSession::Save::Scratch;
        HeadlessSession s(o);
        scratch = s.SaveDir();
        ASSERT_TRUE(fs::is_directory(scratch));
        EXPECT_FALSE(s.SaveOpened());
        EXPECT_EQ(Prefs::FilePath(), "");
        Prefs::SetInt("k", 3);
        s.Frames(2);
        EXPECT_EQ(Prefs::GetInt("k"), 3);
        EXPECT_FALSE(s.ReopenSave());
        EXPECT_EQ(Prefs::GetInt("k"), 3);
        EXPECT_TRUE(fs::is_empty(scratch)) << "nothing of the store is written there";
    }
    EXPECT_FALSE(fs::exists(scratch));
    EXPECT_FALSE(Prefs::HasKey("k"));
}
