// PackagesTest.cpp: the publisher package's readiness and journal, and the remote configuration.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../EngineFixture.h"
#include "../TestFiles.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/analytics/RemoteConfig.h"
#include "platform/packages/nuvari/EventJournal.h"
#include "platform/packages/nuvari/VeltricNuvari.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

// Exercises ready callbacks, the event journal and configuration lookups against real files in a
// temporary folder. Each test starts with a new folder and a reset package state; that folder
// becomes the save folder only once a test opens Prefs on it, and the notify calls and lookups
// depend on this. The journal tests mostly pass AppendJournalLine a folder and a byte limit
// directly, then compare the file byte for byte. Readiness is driven by stepping engine frames.
// FullDisk creates the out-of-space condition and must give the space back before the folder is
// deleted.
class PackagesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = FreshTempFolder("pkg");
        fs::create_directories(dir);
        // Api() hands out one shared object, so listeners and events would otherwise carry over
        // from one test to the next.
        VeltricNuvari::Api().Reset();
        RemoteConfig::Reset();
    }
    void TearDown() override {
        // Closed here as well, so a test that stops early at a failed ASSERT does not leave Prefs
        // open on a folder about to be deleted.
        Prefs::Close();
        VeltricNuvari::Api().Reset();
        RemoteConfig::Reset();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // Binary mode keeps newlines and raw bytes exact. The temporary stream closes at the end of
    // the statement, so the text is in the file when this returns.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as "", the same as an empty one.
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
    // Ready adds 1 and Other adds 100, so the total tells which ran: 101 would mean the removed
    // listener was still called.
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
    // Three added and one removed leaves two; b's listener is still registered when its object is
    // destroyed below.
    EXPECT_EQ(api.ListenerCount(), 2u);
    Objects::Destroy(b->GetSceneObject());

    api.Initialize();
    api.Initialize();  // a second start changes nothing
    EXPECT_FALSE(api.DidLoad());
    // Stopping one frame short and then stepping one more pins the delay to the exact frame.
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
    // An empty result means success. The folder is not created on demand, so a missing one yields
    // an error text.
    EXPECT_NE(Nuvari::AppendJournalLine((dir / "missing").string(), "{}", 20), "");
}

// A disk with no room left below `folder`: a tiny tmpfs where this process may mount one, else
// a file size limit just past what the folder holds now (a write across it goes through in part,
// as on a full disk).
class FullDisk {
public:
    // The folder must exist before it can serve as a mount point. A refused mount is no error
    // here; it only selects the file size limit instead.
    explicit FullDisk(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder);
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8k") == 0;
    }
    // Runs when the test body ends, before TearDown deletes the tree, because a folder that is
    // still a mount point cannot be removed.
    ~FullDisk() {
        Free();
        if (mounted_) ::umount(folder_.c_str());
    }
    bool Mounted() const { return mounted_; }
    // Takes every free byte but the 3 left at the end of the journal's page.
    void Fill() {
        if (mounted_) {
            std::ofstream filler(folder_ / "filler", std::ios::binary);
            // 64 KiB is far more than the 8 KiB mount holds, so the write is cut short and the
            // stream's error is ignored on purpose.
            filler << std::string(64 << 10, 'x');  // stops where the disk is full
            return;
        }
        ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered. The hard limit stays as it was, so Free can raise the
        // soft one again without privileges.
        rlimit tight = old_;
        tight.rlim_cur = static_cast<rlim_t>(fs::file_size(folder_ / "events.jsonl") + 3);
        ::setrlimit(RLIMIT_FSIZE, &tight);
        // Tells Free that old_ holds real limits; without the flag it could apply the zeroed ones.
        limited_ = true;
    }
    // Called by the test and again by the destructor. The flag and the error code make the second
    // call do nothing, even with no filler file.
    void Free() {
        if (limited_) ::setrlimit(RLIMIT_FSIZE, &old_);
        limited_ = false;
        std::error_code ec;
        fs::remove(folder_ / "filler", ec);
    }

private:
    fs::path folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit old_{};
};

TEST_F(PackagesTest, AFullDiskLeavesNoTornLineAndATornLineIsEndedBeforeTheNext) {
    const fs::path disk = dir / "disk";
    // Built before the first append, since a mount made later would hide a journal already in the
    // folder.
    FullDisk full(disk);
    const std::string folder = disk.string();
    // 4093 bytes with its newline: 3 bytes short of a page.
    const std::string first = "{\"pad\":\"" + std::string(4083, 'p') + "\"}";
    ASSERT_EQ(Nuvari::AppendJournalLine(folder, first, 1 << 20), "");
    full.Fill();
    // The line is longer than the room left, so part of it may reach the file before the write
    // fails and has to be taken back.
    EXPECT_NE(Nuvari::AppendJournalLine(folder, "{\"time\":0.5,\"kind\":\"started\"}", 1 << 20),
              "");
    EXPECT_EQ(Read(disk / "events.jsonl"), first + "\n") << "nothing of the failed line is left";
    full.Free();
    ASSERT_EQ(Nuvari::AppendJournalLine(folder, "{\"n\":2}", 1 << 20), "");
    EXPECT_EQ(Read(disk / "events.jsonl"), first + "\n{\"n\":2}\n");

    // A line torn by something else (a kill mid-write on another system) is ended first.
    Write("events.jsonl", "{\"n\":1}\n{\"tim");
    ASSERT_EQ(Nuvari::AppendJournalLine(dir.string(), "{\"n\":3}", 1 << 20), "");
    // The broken text stays on a line of its own, so the new record can still be parsed.
    EXPECT_EQ(Read(dir / "events.jsonl"), "{\"n\":1}\n{\"tim\n{\"n\":3}\n");
}

TEST_F(PackagesTest, ACopyWithoutTheSaveFolderLockWritesNoJournal) {
    std::string error;
    // Plays another running copy; holder has to stay alive while Prefs::Open is tried below.
    auto holder = Engine::Files().LockFolder(dir.string(), error);
    ASSERT_TRUE(holder) << error;
    Write("events.jsonl", "{\"n\":1}\n");
    EXPECT_FALSE(Prefs::Open(dir.string()));
    VeltricNuvari::Api().NotifyLevelFailed(Nuvari::LevelType::Regular, 7);
    EXPECT_EQ(Read(dir / "events.jsonl"), "{\"n\":1}\n");
    EXPECT_EQ(VeltricNuvari::Api().Events().size(), 1u) << "the event still counts as sent";
}

TEST_F(PackagesTest, NotifyWritesTheJournalInTheSaveFolder) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    VeltricNuvari::Api().NotifyLevelFailed(Nuvari::LevelType::Regular, 7);
    bool completed = false;
    // No frame is stepped before the check, so the callback must run within the call itself.
    VeltricNuvari::Api().NotifyLevelCompleted(Nuvari::LevelType::Bonus, 8,
                                              [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    std::istringstream lines(Read(dir / "events.jsonl"));
    std::string line;
    // parse throws on a malformed line, so every journal line has to be complete JSON.
    std::vector<nlohmann::json> got;
    while (std::getline(lines, line)) got.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["kind"], "failed");
    EXPECT_EQ(got[0]["level"], 7);
    EXPECT_EQ(got[1]["levelType"], "Bonus");
    EXPECT_EQ(VeltricNuvari::Api().Events().size(), 2u);
}

TEST_F(PackagesTest, RemoteConfigGivesTheDefaultUnlessAStringIsStoredAndReportsABadFileOnce) {
    struct Case {
        std::string file;  // "": no file; "<fifo>", "<folder>": one of those in its place
        const char* expected;
        int errors;  // errors show without a verbose log
    };
    // No file, a missing key or a value that is not a string falls back quietly. Unreadable
    // content falls back with one error, as do a top-level array, a valid file padded past 1 MiB,
    // and a fifo, which must not block the lookup.
    const Case cases[] = {
        {"", "default", 0},
        {R"({"ab_test_key": "B"})", "B", 0},
        {R"({"other": "B"})", "default", 0},
        {R"({"ab_test_key": 3})", "default", 0},
        {R"({"ab_test_key": )", "default", 1},
        {R"(["ab_test_key"])", "default", 1},
        {"\xff\xfe\x01\x02", "default", 1},
        {R"({"ab_test_key": "B"})" + std::string(1 << 20, ' '), "default", 1},
        {"<fifo>", "default", 1},
        {"<folder>", "default", 1},
    };
    for (const Case& c : cases) {
        // Keeps the padded row's megabyte of spaces out of failure messages.
        const std::string name = c.file.substr(0, 20);
        // The previous row may have left a file, a fifo or a folder under this name.
        fs::remove_all(dir / "remote_config.json");
        if (c.file == "<fifo>")
            ASSERT_EQ(::mkfifo((dir / "remote_config.json").c_str(), 0600), 0);
        else if (c.file == "<folder>")
            fs::create_directories(dir / "remote_config.json");
        else if (!c.file.empty())
            Write("remote_config.json", c.file);
        ASSERT_TRUE(Prefs::Open(dir.string()));
        // Forgets the previous row's configuration, so the lookups below depend on the new file.
        RemoteConfig::Reset();
        int errors = 0;
        int sub = Log::Subscribe([&](const std::string&, const std::string&, LogType t) {
            errors += t == LogType::Error;
        });
        // Three lookups but at most one error: a bad file is not reported again on each call.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(RemoteConfig::GetString("ab_test_key", "default"), c.expected) << name;
        // The callback refers to the local errors, so it must be gone before this pass of the loop
        // ends.
        Log::Unsubscribe(sub);
        EXPECT_EQ(errors, c.errors) << name;
        Prefs::Close();
    }
}
