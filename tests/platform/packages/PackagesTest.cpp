// PackagesTest.cpp: the publisher package's readiness and journal, and the remote configuration.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../EngineFixture.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/analytics/RemoteConfig.h"
#include "platform/packages/nuvari/EventJournal.h"
#include "platform/packages/nuvari/VeltricNuvari.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

class PackagesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("tapserve-pkg-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        VeltricNuvari::Api().Reset();
        RemoteConfig::Reset();
    }
    void TearDown() override {
        Prefs::Close();
        VeltricNuvari::Api().Reset();
        RemoteConfig::Reset();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

class Listening : public Behaviour {
public:
    int calls = 0;
    void Ready() { ++calls; }
    void Other() { calls += 100; }
};

TEST_F(PackagesTest, ReadyComesAFewFramesLaterToLiveListenersOnly) {
    Listening* a = nullptr;
    Listening* b = nullptr;
    {
        CreationScope scope;
        a = SceneObject::Create("A")->Add<Listening>();
        b = SceneObject::Create("B")->Add<Listening>();
    }
    Nuvari::Api& api = VeltricNuvari::Api();
    EXPECT_EQ(&api, &VeltricNuvari::Api());
    api.AddOnReadyListener(Nuvari::ReadyListener::Of(a, &Listening::Ready));
    api.AddOnReadyListener(Nuvari::ReadyListener::Of(a, &Listening::Other));
    api.AddOnReadyListener(Nuvari::ReadyListener::Of(b, &Listening::Ready));
    // Made anew for the same object and method, a listener removes the one added before.
    api.RemoveOnReadyListener(Nuvari::ReadyListener::Of(a, &Listening::Other));
    EXPECT_EQ(api.ListenerCount(), 2u);
    Objects::Destroy(b->GetSceneObject());

    api.Initialize();
    api.Initialize();  // a second start changes nothing
    EXPECT_FALSE(api.DidLoad());
    Frames(Nuvari::Api::kReadyDelayFrames - 1);
    EXPECT_FALSE(api.DidLoad());
    Frames(1);
    EXPECT_TRUE(api.DidLoad());
    EXPECT_EQ(a->calls, 1);
    Frames(10);
    EXPECT_EQ(a->calls, 1);
}

TEST_F(PackagesTest, JournalRotatesPastItsLimitAndKeepsWholeLines) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Nuvari::AppendJournalLine(dir.string(), "{\"n\":" + std::to_string(i) + "}", 20),
                  "");
    // Each line is 8 bytes: two fit under the limit, the third rotates.
    EXPECT_EQ(Read(dir / "events.jsonl"), "{\"n\":4}\n");
    EXPECT_EQ(Read(dir / "events.1.jsonl"), "{\"n\":2}\n{\"n\":3}\n");
    EXPECT_NE(Nuvari::AppendJournalLine((dir / "missing").string(), "{}", 20), "");
}

TEST_F(PackagesTest, NotifyWritesTheJournalInTheSaveFolder) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    VeltricNuvari::Api().NotifyLevelFailed(Nuvari::LevelType::Regular, 7);
    bool completed = false;
    VeltricNuvari::Api().NotifyLevelCompleted(Nuvari::LevelType::Bonus, 8,
                                              [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    std::istringstream lines(Read(dir / "events.jsonl"));
    std::string line;
    std::vector<nlohmann::json> got;
    while (std::getline(lines, line)) got.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["kind"], "failed");
    EXPECT_EQ(got[0]["level"], 7);
    EXPECT_EQ(got[1]["levelType"], "Bonus");
    EXPECT_EQ(VeltricNuvari::Api().Events().size(), 2u);
}

TEST_F(PackagesTest, RemoteConfigGivesTheDefaultUnlessAStringIsStored) {
    struct Case {
        const char* file;  // nullptr: no file
        const char* expected;
        int warnings;
    };
    const Case cases[] = {
        {nullptr, "default", 0},
        {R"({"ab_test_key": "B"})", "B", 0},
        {R"({"other": "B"})", "default", 0},
        {R"({"ab_test_key": 3})", "default", 0},
        {R"({"ab_test_key": )", "default", 1},
        {R"(["ab_test_key"])", "default", 1},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "remote_config.json");
        if (c.file) Write("remote_config.json", c.file);
        ASSERT_TRUE(Prefs::Open(dir.string()));
        RemoteConfig::Reset();
        int warnings = 0;
        int sub = Log::Subscribe([&](const std::string&, const std::string&, LogType t) {
            warnings += t == LogType::Warning;
        });
        EXPECT_EQ(RemoteConfig::GetString("ab_test_key", "default"), c.expected)
            << (c.file ? c.file : "no file");
        EXPECT_EQ(RemoteConfig::GetString("ab_test_key", "default"), c.expected);
        Log::Unsubscribe(sub);
        EXPECT_EQ(warnings, c.warnings) << (c.file ? c.file : "no file");
        Prefs::Close();
    }
}
