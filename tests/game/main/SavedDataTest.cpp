// SavedDataTest.cpp: defaults, store encodings and read-back of the saved keys.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/main/ExtensionData.h"

using namespace ExtensionTypeCast;

// Flags default to true and numbers to 0, except Level, which starts at 1, and LevelIdx, which
// starts at -1.
TEST_F(GameTest, EmptyStoreReadsTheDefaults) {
    EXPECT_TRUE(B(Data::IsWin));
    EXPECT_EQ(F(Data::Score), 0);
    EXPECT_EQ(F(Data::Best), 0);
    EXPECT_EQ(I(Data::Level), 1);
    EXPECT_EQ(I(Data::Diamond), 0);
    EXPECT_EQ(I(Data::Coin), 0);
    EXPECT_EQ(Str(Data::PlayerName), "Player");
    EXPECT_TRUE(B(Data::IsVibration));
    EXPECT_EQ(I(Data::PlayerSkinIdx), 0);
    EXPECT_EQ(I(Data::LevelIdx), -1);
    EXPECT_TRUE(B(Data::IsSound));
    EXPECT_EQ(GameController::Best(), 0);
    EXPECT_TRUE(GameController::IsWin());
    // Reading writes nothing.
    EXPECT_FALSE(Prefs::HasKey("Level"));
}

// Bools are stored as the ints 0 and 1; the other types keep their own store kind under the key's
// name.
TEST_F(GameTest, WritesUseTheKeyNameAndTheKeysEncodingAndSurviveARestart) {
    ExtensionData::Set(Data::IsWin, false);
    ExtensionData::Set(Data::IsVibration, true);
    ExtensionData::Set(Data::Level, 5);
    ExtensionData::Set(Data::Best, 12.5f);
    ExtensionData::Set(Data::PlayerName, std::string("Ann"));
    // Reopening makes the checks read what reached the store, not what was held in memory.
    Restart();

    // No key was written as -7, so a missing value cannot pass for a stored one.
    EXPECT_EQ(Prefs::GetInt("IsWin", -7), 0);
    EXPECT_EQ(Prefs::GetInt("IsVibration", -7), 1);
    EXPECT_EQ(Prefs::GetInt("Level", -7), 5);
    EXPECT_EQ(Prefs::GetFloat("Best", -7), 12.5f);
    EXPECT_EQ(Prefs::GetString("PlayerName", "?"), "Ann");
    EXPECT_FALSE(B(Data::IsWin));
    EXPECT_EQ(I(Data::Level), 5);
    EXPECT_EQ(F(Data::Best), 12.5f);
    EXPECT_EQ(Str(Data::PlayerName), "Ann");
}

// IsWin tests for equal to 1 and IsSound for not equal to 0. A stored 2 therefore reads false for
// IsWin but true for IsSound.
TEST_F(GameTest, StoredBoolsReadTrueOnlyForOneButOnlyZeroSilencesTheSound) {
    struct Case {
        int stored;
        bool read;
        bool sound;
    };
    for (Case c : {Case{1, true, true}, Case{0, false, false}, Case{2, false, true},
                   Case{-1, false, true}}) {
        Prefs::SetInt("IsWin", c.stored);
        Prefs::SetInt("IsSound", c.stored);
        EXPECT_EQ(B(Data::IsWin), c.read) << c.stored;
        EXPECT_EQ(B(Data::IsSound), c.sound) << c.stored;
    }
    // A value of another store kind reads as the default, like an absent one.
    Prefs::SetString("IsWin", "0");
    // True shows that the default was used; parsing the text "0" would have given false.
    EXPECT_TRUE(B(Data::IsWin));
}

// The C++ type must match the key exactly, with no conversion from int to float or bool. A
// rejected write leaves the old value in place and creates no key.
TEST_F(GameTest, WrongTypedWritesAndReadsAreRejected) {
    Prefs::SetInt("Score", 3);
    EXPECT_THROW(ExtensionData::Set(Data::Score, 0), ContentError);  // an int for a float key
    EXPECT_THROW(ExtensionData::Set(Data::Level, 2.0f), ContentError);
    EXPECT_THROW(ExtensionData::Set(Data::IsWin, 1), ContentError);
    EXPECT_EQ(Prefs::GetInt("Score", -1), 3);
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_FALSE(Prefs::HasKey("IsWin"));
    // Reads are as strict as writes: asking for a float key as an int throws.
    EXPECT_THROW(ExtensionData::Get<int>(Data::Score), ContentError);
    EXPECT_THROW(V3(Data::Level), ContentError);
}

TEST_F(GameTest, KeysWithoutDefaultWriteNothingAndReadEmpty) {
    const Data unknown = static_cast<Data>(42);
    // Without a default there is no type to check against, so the write is dropped silently
    // instead of throwing.
    ExtensionData::Set(unknown, 5);
    EXPECT_FALSE(ExtensionData::GetValue(unknown).has_value());
    EXPECT_EQ(Str(unknown), "");
    // Text has an empty form to fall back on, but a missing int has none and throws.
    EXPECT_THROW(I(unknown), ContentError);
}
