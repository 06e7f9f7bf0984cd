// PrefsTest.cpp: the preference store's values, persistence, bad files and crash safety.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../TestFiles.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

// Comparing bit patterns tells -0 from 0, which == treats as equal. The memcpy reads the bits
// without breaking the aliasing rules.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The inverse of Bits. Any 32-bit pattern is accepted, so the result may be an infinity or NaN.
float FromBits(std::uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// A file that cannot be opened gives an empty string, so callers that care whether it exists must
// check that separately.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The folder must exist already, and the stream is closed on
// return, so the store can read the text at once.
void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// The store is not opened in SetUp because many tests first lay out the folder that Open will
// find. Error and warning messages are collected so tests can count them as well as read them.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        // The process id separates test programs running together, and the counter separates tests
        // within one program.
        dir = fs::temp_directory_path() /
              ("tapserve-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(dir);
        Engine::Use(&backend);
        Log::SetEcho(false);
        // The callback holds a pointer to this fixture, so TearDown must unsubscribe before the
        // fixture goes away.
        sub = Log::Subscribe([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) errors.push_back(m);
            if (t == LogType::Warning) warnings.push_back(m);
        });
    }
    void TearDown() override {
        // Closing can still write pending changes and log errors, so it comes first, while the
        // subscription, the backend and the folder are all in place.
        Prefs::Close();
        Log::Unsubscribe(sub);
        Log::SetEcho(true);
        Engine::Use(nullptr);
        fs::remove_all(dir);
    }
    // Stands in for a restart of the game: what is read afterwards comes from the file. A failed
    // ASSERT here ends only this helper, and the calling test carries on.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir.string()));
    }
    // Matches names that start with the prefix. The order of a directory listing is not specified,
    // so tests must not rely on it, and the iterator throws if the folder does not exist.
    std::vector<fs::path> Named(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    std::vector<fs::path> Aside() const { return Named("prefs.json.corrupt-"); }
    // The prefix also covers names with more behind it, such as prefs.json.tmp-1-0.
    std::vector<fs::path> Temps() const { return Named("prefs.json.tmp"); }

    HeadlessBackend backend;
    fs::path dir;
    int sub = 0;
    std::vector<std::string> errors, warnings;
};

TEST_F(PrefsTest, ValuesKeepTheirKind) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    Prefs::SetInt("i", 5);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "x");
    EXPECT_EQ(Prefs::GetInt("i"), 5);
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(Prefs::GetString("s"), "x");
    // A mismatched kind reads exactly like an absent key.
    EXPECT_EQ(Prefs::GetFloat("i", 7.0f), 7.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", 3), 3);
    EXPECT_EQ(Prefs::GetInt("s", 4), 4);
    EXPECT_EQ(Prefs::GetInt("absent", -1), -1);
    EXPECT_EQ(Prefs::GetString("absent"), "");
    EXPECT_TRUE(Prefs::HasKey("f"));
    EXPECT_FALSE(Prefs::HasKey("absent"));
    // Setting another kind replaces the kind, also across a restart.
    Prefs::SetString("i", "now text");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("i", -9), -9);
    EXPECT_EQ(Prefs::GetString("i"), "now text");
    Prefs::DeleteKey("i");
    EXPECT_FALSE(Prefs::HasKey("i"));
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("i"));
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, EdgeValuesSurviveRestartExactly) {
    // These are the values most easily lost in text: the sign of zero, fractions with no exact
    // binary form, 16777216 (2 to the power 24, where whole numbers start to be skipped), the
    // smallest denormal, and infinities, which JSON numbers cannot express.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            2.5f,
                            -1e-3f,
                            3.0f,
                            16777216.0f,
                            123456792.0f,
                            1e38f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    const int ints[] = {0, -1, 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // The explicit length of 10 keeps the zero byte inside its string. The last entry holds UTF-8
    // sequences of two, three and four bytes.
    const std::string strings[] = {"",
                                   "Player",
                                   "quote \" back \\ slash",
                                   "line\nbreak\ttab",
                                   std::string("nul\0inside", 10),
                                   "\x01\x1f control",
                                   "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae"};
    ASSERT_TRUE(Prefs::Open(dir.string()));
    for (std::size_t i = 0; i < std::size(floats); ++i)
        Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i)
        Prefs::SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        Prefs::SetString("s" + std::to_string(i), strings[i]);
        Prefs::SetInt(strings[i], static_cast<int>(i));  // the same texts as keys
    }
    // NaN is kept out of the table because its exact bits are not checked, only that it is still
    // NaN after the restart.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    // The fallback 42 is not in the table, so a lost key shows up as a mismatch instead of passing
    // by chance. The loops below pick their fallbacks the same way.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(Prefs::GetFloat("f" + std::to_string(i), 42.0f)), Bits(floats[i]))
            << "float " << floats[i];
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(Prefs::GetInt("i" + std::to_string(i), 42), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(Prefs::GetString("s" + std::to_string(i), "?"), strings[i]);
        EXPECT_EQ(Prefs::GetInt(strings[i], -1), static_cast<int>(i));
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, RandomFloatsSurviveRestartBitForBit) {
    // A fixed seed gives the same sequence of values in every run.
    std::mt19937 rng(12345);
    std::vector<float> values;
    ASSERT_TRUE(Prefs::Open(dir.string()));
    while (values.size() < 20000) {
        float f = FromBits(static_cast<std::uint32_t>(rng()));
        // Infinity and NaN patterns are skipped without using up a key, so key n always belongs to
        // values[n].
        if (!std::isfinite(f)) continue;
        Prefs::SetFloat(std::to_string(values.size()), f);
        values.push_back(f);
    }
    Reopen();
    // Mismatches are counted and checked once, so a broken conversion gives one failure and not up
    // to 20000.
    int wrong = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (Bits(Prefs::GetFloat(std::to_string(i))) != Bits(values[i])) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(PrefsTest, FileHasTheDocumentedShape) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    Prefs::SetInt("Level", 5);
    Prefs::SetFloat("Best", 2.5f);
    Prefs::SetString("PlayerName", "Ann");
    ASSERT_TRUE(Prefs::Flush());
    // Both sides are compared as parsed JSON, so key order and spacing in the file do not matter.
    auto j = nlohmann::json::parse(ReadAll(dir / "prefs.json"));
    EXPECT_EQ(j, nlohmann::json::parse(R"({"version":1,"values":{"Level":{"int":5},
        "Best":{"float":2.5},"PlayerName":{"string":"Ann"}}})"));
}

TEST_F(PrefsTest, OnlyRealChangesAreWritten) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::EndOfFrame();
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));  // nothing set, nothing written

    // Counts are compared with this starting value, so writes made by earlier tests in the same
    // program do not matter.
    int writes = Prefs::WriteCount();
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("f", 0.0f);
    Prefs::SetString("s", "x");
    // Three values changed in this frame, yet the count rises by one: a save covers the whole
    // store.
    Prefs::EndOfFrame();
    EXPECT_EQ(Prefs::WriteCount(), writes + 1);
    struct stat before {};
    ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &before), 0);

    // Same values again, deleting what is absent, frames passing: none of it is a change.
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("f", 0.0f);
    Prefs::SetString("s", "x");
    Prefs::DeleteKey("absent");
    EXPECT_FALSE(Prefs::IsDirty());
    for (int i = 0; i < 3; ++i) Prefs::EndOfFrame();
    EXPECT_EQ(Prefs::WriteCount(), writes + 1);
    struct stat after {};
    ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // a save renames a new file in, so no new inode

    // -0 differs from 0, and several changes in one frame cost one write.
    Prefs::SetFloat("f", -0.0f);
    EXPECT_TRUE(Prefs::IsDirty());
    Prefs::SetInt("a", 2);
    Prefs::EndOfFrame();
    // The second call finds nothing changed since the first, so the total stays at two writes.
    Prefs::EndOfFrame();
    EXPECT_EQ(Prefs::WriteCount(), writes + 2);
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(PrefsTest, DeleteAllPersists) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    Prefs::SetInt("Level", 7);
    Prefs::SetString("PlayerName", "Ann");
    Reopen();
    // Shows that the values really were on disk; without this, finding them gone later would prove
    // nothing about DeleteAll.
    ASSERT_EQ(Prefs::GetInt("Level"), 7);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    Prefs::EndOfFrame();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_FALSE(Prefs::HasKey("PlayerName"));
    int writes = Prefs::WriteCount();
    Prefs::DeleteAll();  // already empty: no change
    Prefs::EndOfFrame();
    EXPECT_EQ(Prefs::WriteCount(), writes);
}

TEST_F(PrefsTest, BadFileIsKeptAsideAndPlayStartsFromDefaults) {
    // One bad entry spoils the whole file. The number 2147483648 is one above the largest 32-bit
    // int, and 1e39 is above the largest float, about 3.4e38. The broken JSON holds a readable
    // value for a but lacks two closing braces, and even that value is not rescued.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"broken JSON", "{\"version\":1,\"values\":{\"a\":{\"int\":5}"},
        {"not an object", "[1,2]"},
        {"future version", R"({"version":2,"values":{}})"},
        {"no version", R"({"values":{}})"},
        {"no values", R"({"version":1})"},
        {"int is text", R"({"version":1,"values":{"a":{"int":"5"}}})"},
        {"int too large", R"({"version":1,"values":{"a":{"int":2147483648}}})"},
        {"fractional int", R"({"version":1,"values":{"a":{"int":1.5}}})"},
        {"two kinds", R"({"version":1,"values":{"a":{"int":1,"float":1}}})"},
        {"unknown kind", R"({"version":1,"values":{"a":{"bool":true}}})"},
        {"float overflows", R"({"version":1,"values":{"a":{"float":1e39}}})"},
        {"bare value", R"({"version":1,"values":{"a":5}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so exactly one kept copy is expected every time.
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteAll(dir / "prefs.json", c.text);
        errors.clear();
        ASSERT_TRUE(Prefs::Open(dir.string()));
        EXPECT_FALSE(Prefs::HasKey("a"));
        auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), c.text);
        EXPECT_EQ(fs::path(Prefs::KeptAside()), aside[0]);
        ASSERT_EQ(errors.size(), 1u);
        // The message has to name both the original path and the kept copy, so a player can find
        // the old data.
        EXPECT_NE(errors[0].find((dir / "prefs.json").string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];
        // Play goes on and saves a fresh file; the kept copy is left alone.
        Prefs::SetInt("a", 9);
        // No frame ends between the change and this call, so the value read back below shows that
        // Close itself saves pending changes.
        Prefs::Close();
        EXPECT_EQ(ReadAll(aside[0]), c.text);
        ASSERT_TRUE(Prefs::Open(dir.string()));
        EXPECT_EQ(Prefs::GetInt("a"), 9);
        EXPECT_EQ(Prefs::KeptAside(), "") << "a good file is not news";
        EXPECT_EQ(errors.size(), 1u);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, UnreadableFileIsKeptAside) {
    fs::create_directories(dir / "prefs.json");  // opening it for reading fails
    ASSERT_TRUE(Prefs::Open(dir.string()));
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_EQ(Aside().size(), 1u);
    // The folder itself was moved aside, which frees the name and lets the save below succeed.
    EXPECT_TRUE(fs::is_directory(Aside()[0]));
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Flush());
}

TEST_F(PrefsTest, SecondBadFileDoesNotReplaceTheFirst) {
    fs::create_directories(dir);
    WriteAll(dir / "prefs.json", "first");
    ASSERT_TRUE(Prefs::Open(dir.string()));
    Prefs::Close();
    WriteAll(dir / "prefs.json", "second");
    ASSERT_TRUE(Prefs::Open(dir.string()));
    auto aside = Aside();
    // Both copies must exist at once, so their names have to differ even when the two files are
    // found moments apart.
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> texts = {ReadAll(aside[0]), ReadAll(aside[1])};
    // Sorting the texts removes the dependence on the order in which the folder lists the copies.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsTest, LeftoverTempFileIsRemovedAndTheSavedFileWins) {
    fs::create_directories(dir);
    WriteAll(dir / "prefs.json", R"({"version":1,"values":{"a":{"int":1}}})");
    // The text stops in the middle of a value, as an interrupted write would leave it. It was not
    // renamed into place, so it does not count as a save or as a bad file.
    WriteAll(dir / "prefs.json.tmp", R"({"version":1,"values":{"a":{"int":)");
    ASSERT_TRUE(Prefs::Open(dir.string()));
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(Aside().empty());
}

TEST_F(PrefsTest, FolderNamedLikeATempFileDoesNotBlockSaves) {
    fs::create_directories(dir / "prefs.json.tmp");
    ASSERT_TRUE(Prefs::Open(dir.string()));
    Prefs::SetInt("a", 3);
    EXPECT_TRUE(Prefs::Flush());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json.tmp"));  // not ours: left alone
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(Prefs::SavesFailed());
}

TEST_F(PrefsTest, FailedSaveIsReportedPerCauseRetriedAndRemembered) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    // The folder is made only after Open, which would otherwise have moved it aside as an
    // unreadable file.
    fs::create_directories(dir / "prefs.json");  // nothing can be renamed over a folder
    Prefs::SetInt("a", 3);
    for (int i = 0; i < 5; ++i) Prefs::EndOfFrame();
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(errors.size(), 1u) << "retries of one snapshot are reported once";
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::SavesFailed());
    // Counting on from 4 makes every value differ from the one before, so each frame has a real
    // change to save.
    for (int i = 4; i < 40; ++i) {
        Prefs::SetInt("a", i);
        Prefs::EndOfFrame();
    }
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(errors.size(), 1u) << "later changes failing for the same cause add nothing";
    fs::remove(dir / "prefs.json");
    // A pipe in place of the folder gives the save a different reason to fail, and so a second
    // report.
    ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0600), 0);
    Prefs::SetInt("a", 4);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(errors.size(), 2u) << "a new cause is reported";
    EXPECT_TRUE(Temps().empty()) << "a failed write leaves no temp file";

    // With the obstacle gone, the pending value 4 can be saved without being set again.
    fs::remove(dir / "prefs.json");
    Prefs::EndOfFrame();
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::SavesFailed()) << "the session still failed a save";
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 4);
    // The failure flag belongs to one session, so reopening the store clears it.
    EXPECT_FALSE(Prefs::SavesFailed());
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsTest, SaveFolderAndFileAreOwnerOnlyWhateverTheUmask) {
    // A mask of 0 takes away no permissions and 0777 takes away even the owner's, so the store has
    // to set the modes itself in both extremes.
    for (mode_t mask : {mode_t(0), mode_t(022), mode_t(0777)}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        fs::remove_all(dir);
        // The mask applies to the whole process. Results are kept in variables and asserted only
        // after it is restored, because a failing ASSERT would leave the test with the changed
        // mask still in force.
        mode_t old = ::umask(mask);
        bool opened = Prefs::Open((dir / "deep").string());
        Prefs::SetInt("a", 1);
        bool saved = Prefs::Flush();
        ::umask(old);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(saved);
        ExpectOwnerOnly(dir / "deep", dir / "deep" / "prefs.json");
        Prefs::Close();
    }
}

TEST_F(PrefsTest, FifoAsTheFileIsKeptAsideWithoutWaiting) {
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0600), 0);
    ASSERT_TRUE(Prefs::Open(dir.string()));  // a blocking read would hang here
    ASSERT_EQ(Aside().size(), 1u);
    // Asking for the status does not open the pipe, so this check cannot block either.
    EXPECT_EQ(fs::status(Aside()[0]).type(), fs::file_type::fifo);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not a regular file"), std::string::npos) << errors[0];
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Flush());
}

// The save folder removed under a running copy (and maybe made again, maybe locked by a newer
// copy at once): saves go only where this copy holds the lock, and a copy started afterwards
// finds the folder locked. A second lock of the same folder stands in for another process.
TEST_F(PrefsTest, TheLockFollowsASaveFolderRemovedUnderIt) {
    FileSystem& files = backend.Files();
    const struct {
        const char* name;
        bool remake;  // made again (empty) before the next frame
        bool taken;   // and locked by another copy that saved there
    } cases[] = {{"removed", false, false}, {"made again", true, false}, {"taken", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::Close();
        fs::remove_all(dir);
        errors.clear();
        ASSERT_TRUE(Prefs::Open(dir.string()));
        Prefs::SetInt("a", 1);
        ASSERT_TRUE(Prefs::Flush());
        // The store still holds its lock, but on a folder that no longer has a name. It has to
        // notice this before saving at the same path.
        fs::remove_all(dir);
        std::string error;
        // Declared inside the loop, so the other copy's lock is released at the end of each pass.
        std::unique_ptr<FileSystem::Lock> other;
        if (c.remake) fs::create_directories(dir);
        if (c.taken) {
            other = files.LockFolder(dir.string(), error);
            ASSERT_TRUE(other) << error;
            WriteAll(dir / "prefs.json", "theirs");
        }
        // This frame has no new change. It gives the store a chance to notice the lost folder
        // before b is set.
        Prefs::EndOfFrame();
        Prefs::SetInt("b", 2);
        const bool saved = Prefs::Flush();
        if (c.taken) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(ReadAll(dir / "prefs.json"), "theirs") << "the other copy's save is kept";
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("in use by another copy"), std::string::npos) << errors[0];
            continue;
        }
        EXPECT_TRUE(saved);
        const std::string text = ReadAll(dir / "prefs.json");
        // The value a was already saved in the old folder and has not changed since, so writing
        // only new changes would lose it.
        EXPECT_NE(text.find("\"a\""), std::string::npos) << "every value is written again";
        EXPECT_NE(text.find("\"b\""), std::string::npos);
        // The refusal shows that the store has locked the new folder and is not still relying on
        // its lock on the removed one.
        EXPECT_FALSE(files.LockFolder(dir.string(), error)) << "a copy started now must not save";
        EXPECT_EQ(error.rfind("in use", 0), 0u) << error;
        EXPECT_TRUE(errors.empty());
    }
}

// Anyone who can open a folder can lock it: where others can write (or own) the folder, the
// game says so rather than blame another copy of itself, and still takes the lock.
TEST_F(PrefsTest, AFolderOthersCanReachIsNamedAsSuch) {
    FileSystem& files = backend.Files();
    const struct {
        mode_t mode;
        uid_t owner;       // 0: ours
        const char* said;  // nullptr: nothing to say
    } cases[] = {{0700, 0, nullptr},
                 {0777, 0, "writable by every user"},
                 {0755, 4242, "belongs to another user"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        if (c.owner != 0 && ::geteuid() != 0) continue;  // only root can give a folder away
        // Closing releases the lock on the previous case's folder before that folder is removed.
        Prefs::Close();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The mode is set explicitly because the umask can take bits away when a folder is
        // created.
        ASSERT_EQ(::chmod(dir.c_str(), c.mode), 0);
        if (c.owner != 0) {
            ASSERT_EQ(::chown(dir.c_str(), c.owner, c.owner), 0);
        }
        warnings.clear();
        errors.clear();
        EXPECT_TRUE(Prefs::Open(dir.string()));
        std::string error;
        EXPECT_FALSE(files.LockFolder(dir.string(), error)) << "the lock stays exclusive";
        if (!c.said) {
            EXPECT_TRUE(warnings.empty());
            // In a private folder the message blames another copy outright. The other cases must
            // add that the lock holder need not be one.
            EXPECT_EQ(error, "in use by another copy of the game");
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.said), std::string::npos) << warnings[0];
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_NE(error.find("need not be a copy of the game"), std::string::npos) << error;
    }
}

// A second process on the same folder while the first holds it: the second reads the saved
// values, says the folder is in use, saves nothing and removes none of the first one's files.
TEST_F(PrefsTest, SecondCopyOnOneFolderPlaysWithoutSaving) {
    // One pipe lets the child say that its first save is done, and the other lets the parent tell
    // it to finish. The order of events then rests on these two bytes and not on timing.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(toParent[0]);
        ::close(toChild[1]);
        // Each step that can fail has its own exit code, so the status checked at the end tells
        // which one it was. The child leaves through _exit, so it does not run TearDown and delete
        // the folder the parent is still using.
        if (!Prefs::Open(dir.string())) ::_exit(2);
        Prefs::SetInt("a", 1);
        if (!Prefs::Flush()) ::_exit(3);
        char c = 1;
        if (::write(toParent[1], &c, 1) != 1) ::_exit(4);
        if (::read(toChild[0], &c, 1) != 1) ::_exit(5);  // holds the folder until told
        Prefs::SetInt("a", 2);
        // The value 2 has not been flushed, so this Close has to save it while the parent's failed
        // attempt lies behind it.
        Prefs::Close();
        ::_exit(Prefs::SavesFailed() ? 6 : 0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    char c = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // the test fails instead of hanging.
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    // Looks like a save in progress by the first copy. A copy without the lock must leave it
    // alone, and only the later Reopen may clear it.
    WriteAll(dir / "prefs.json.tmp-1-0", "a write of the live copy");

    // Open reports failure, yet the values are still loaded, so the second copy starts from the
    // saved state.
    EXPECT_FALSE(Prefs::Open(dir.string()));
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in use"), std::string::npos) << errors[0];
    Prefs::SetInt("a", 9);
    Prefs::Close();
    EXPECT_TRUE(Prefs::SavesFailed());
    EXPECT_EQ(errors.size(), 2u);  // the lost change is reported at close
    EXPECT_TRUE(fs::exists(dir / "prefs.json.tmp-1-0"));

    ASSERT_EQ(::write(toChild[1], &c, 1), 1);
    int status = 0;
    // Waiting for the child to end also ensures that its lock is gone before Reopen asks for it.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(toParent[0]);
    ::close(toChild[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The first copy is gone: its folder is free, and its leftovers can go.
    Reopen();
    // The result is the child's 2 and not the parent's 9, so the copy without the lock did not
    // overwrite the save.
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_TRUE(Temps().empty());
}

TEST_F(PrefsTest, UnusableFolderLeavesAMemoryOnlyStore) {
    fs::create_directories(dir);
    WriteAll(dir / "file", "x");
    // The path names a regular file, which cannot serve as a folder, so values live only in memory
    // for this session.
    EXPECT_FALSE(Prefs::Open((dir / "file").string()));
    EXPECT_EQ(errors.size(), 1u);
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::FilePath(), "");
}

TEST_F(PrefsTest, InvalidUtf8IsReplacedButStillFound) {
    ASSERT_TRUE(Prefs::Open(dir.string()));
    // The literal is split because a hex escape takes every hex digit that follows, and c is one.
    Prefs::SetString("name",
                     "ab\xff"
                     "c");
    EXPECT_EQ(warnings.size(), 1u);
    std::string inSession = Prefs::GetString("name");
    // The invalid byte becomes the three bytes EF BF BD, the UTF-8 form of the replacement
    // character U+FFFD.
    EXPECT_EQ(inSession,
              "ab\xef\xbf\xbd"
              "c");
    Prefs::SetInt("bad\xc3key", 4);  // a cut-off sequence in a key
    // The lookup uses the same invalid key, so reading must repair keys just as writing does or
    // the value would not be found.
    EXPECT_EQ(Prefs::GetInt("bad\xc3key"), 4);
    Reopen();
    EXPECT_EQ(Prefs::GetString("name"), inSession);
    EXPECT_EQ(Prefs::GetInt("bad\xc3key"), 4);
    // One warning came from the bad value and one from the bad key. Reading with the bad key twice
    // added none.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(errors.empty());
}

// The child side of the kill test: keys a and b always carry the same counter, and s a payload
// whose length changes with it, so a torn or mixed save would show as a mismatch.
std::string Payload(int c) {
    // Counter 1 gives 37 filler characters, 81 gives 2997 and 82 drops to 34, so files shrink as
    // well as grow. Old bytes left behind a shorter save would then be noticed.
    return std::string(static_cast<std::size_t>(c * 37 % 3000), 'x') + std::to_string(c);
}

// Tells the parent through ready once its first save of this run is done, so every kill lands
// on a writer that is well into its loop.
[[noreturn]] void RunWriter(const std::string& folder, int ready) {
    if (!Prefs::Open(folder)) ::_exit(2);
    // The time limit ends the writer by itself if the parent fails to kill it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Counting goes on from the saved value, so each run must leave a higher number than the last
    // one.
    for (int c = Prefs::GetInt("a", 0) + 1; std::chrono::steady_clock::now() < deadline; ++c) {
        Prefs::SetInt("a", c);
        Prefs::SetString("s", Payload(c));
        // The key b is set last and a first, so a save taken between the two would show different
        // counters.
        Prefs::SetInt("b", c);
        Prefs::EndOfFrame();
        if (ready >= 0) {
            if (!Prefs::Flush()) ::_exit(4);  // the first save is on disk
            char one = 1;
            if (::write(ready, &one, 1) != 1) ::_exit(3);
            ::close(ready);
            // Marks the signal as sent, so later rounds neither flush again nor write to the
            // closed descriptor.
            ready = -1;
        }
    }
    ::_exit(0);
}

TEST_F(PrefsTest, KilledWriterAlwaysLeavesACompleteSnapshot) {
    // GoogleTest's seed: 0 in ordered runs, the printed one in shuffled runs, so any run replays
    // with --gtest_random_seed.
    const auto seed = unsigned(::testing::UnitTest::GetInstance()->random_seed());
    SCOPED_TRACE("seed " + std::to_string(seed) + " (--gtest_random_seed=" + std::to_string(seed) +
                 " with --gtest_shuffle)");
    std::mt19937 rng(seed);
    // A delay of 0 to 5 milliseconds spreads the kills over different points of the writer's loop.
    std::uniform_int_distribution<int> delayUs(0, 5000);
    fs::create_directories(dir);
    int last = 0;
    for (int kill = 0; kill < 40; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            // RunWriter does not return, so the child cannot fall through into the parent's part
            // of the loop.
            RunWriter(dir.string(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char one = 0;
        // The result is checked only after waitpid, so the child is collected even when it ended
        // early and the read returned 0.
        ssize_t got = ::read(pipeFds[0], &one, 1);
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_EQ(got, 1) << "writer ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended before it was killed";

        // Opening succeeds only if the dead writer's lock went away with its process.
        ASSERT_TRUE(Prefs::Open(dir.string()));
        ASSERT_TRUE(errors.empty()) << errors[0];
        EXPECT_TRUE(Temps().empty());  // Open removed what the killed writer left
        int a = Prefs::GetInt("a", 0);
        EXPECT_EQ(Prefs::GetInt("b", 0), a);
        // The payload is rebuilt from the counter just read, so a text from another save or a
        // shortened one would not match.
        EXPECT_EQ(Prefs::GetString("s"), Payload(a));
        EXPECT_GT(a, last);  // each run saved at least once, and a completed save is never lost
        last = a;
        // The lock must be released before the next fork, or the new writer could not open the
        // folder.
        Prefs::Close();
    }
    // Over all 40 kills, no file was found bad enough to be moved aside.
    EXPECT_TRUE(Aside().empty());
}

}  // namespace
