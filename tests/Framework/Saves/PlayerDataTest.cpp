/*
 * Exercises the saves from profiles and their keys down to the bytes of a stored object. Values
 * written through PlayerData are read back through Preferences to show the real key names, and
 * restarts show what reaches the disk. Objects are compared with records laid out by hand, then
 * damaged at random to see that loading ends in a value or in one error and the default.
 */
#include <filesystem>

#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Saves/Base64.h"
#include "Framework/Saves/ProfileVariable.h"
#include "Support/EngineTest.h"
#include "Support/Mutate.h"
#include "Support/Probe.h"

struct Souvenir {
    // The pointers lead into this object, so the list is of use only while the object stays where
    // it is. Names, types and order all show up in the stored records.
    std::vector<Kvo::SavedField> SavedFields() {
        return {{"price", &price}, {"wrapped", &wrapped}, {"weight", &weight}};
    }
    bool operator==(const Souvenir&) const = default;

    int price = 0;
    bool wrapped = false;
    float weight = 0;
};

namespace Kvo {
namespace {

using namespace std::literals;

// Each field differs from its default, so one that is lost on the way shows. The price is
// 0xfeced2ff, four different bytes that would betray a wrong byte order, and 1.5 is exact in a
// float.
const Souvenir souvenir{-20'000'001, true, 1.5f};

// Put together record by record from the published layout of MS-NRBF, not by our writer. Numbers are
// little-endian, and each text has its length in front.
// clang-format off
constexpr std::string_view souvenirRecords =
    // header: its code, the root object's id, no headers (-1), version 1.0
    "\x00" "\x01\0\0\0" "\xff\xff\xff\xff" "\x01\0\0\0" "\0\0\0\0"
    // library: its code, its id, its name
    "\x0c" "\x02\0\0\0" "\x3b" "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
    // class with members and types: its code, the object's id, the class, the count of members,
    "\x05" "\x01\0\0\0" "\x08" "Souvenir" "\x03\0\0\0"
    // their names, three primitive ones, an Int32, a Boolean and a Single, and the library's id
    "\x05" "price" "\x07" "wrapped" "\x06" "weight" "\0\0\0" "\x08\x01\x0b" "\x02\0\0\0"
    // the values: -20000001, true, 1.5
    "\xff\xd2\xce\xfe" "\x01" "\x00\x00\xc0\x3f"
    // the end
    "\x0b"sv;
// clang-format on
constexpr std::string_view storedSouvenir =
    "AAEAAAD/////AQAAAAAAAAAMAgAAADtHYW1lLCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9bmV1dHJhbCwgUHVibGljS2V5"
    "VG9rZW49bnVsbAUBAAAACFNvdXZlbmlyAwAAAAVwcmljZQd3cmFwcGVkBndlaWdodAAAAAgBCwIAAAD/0s7+AQAAwD8L";

class Profiles : public EngineTest {};

TEST_F(Profiles, KeepTheirValuesApartAndAcrossARestart) {
    PlayerData::SaveInt("Money", 5);
    PlayerData::SetCurrentProfileIndex(3);
    // The new profile does not see the 5 saved under the first one, so the default comes back.
    EXPECT_EQ(PlayerData::LoadInt("Money", -1), -1);
    PlayerData::SaveInt("Money", 8);
    PlayerData::SaveString("Pet", "Pobble");
    Restart();
    // No profile is chosen after the restart, so the current index must have been saved too.
    EXPECT_EQ(PlayerData::LoadInt("Money"), 8);
    // Profile 0 uses bare key names, while profile 3 puts "Profile_03" in front. Each profile also
    // lists its own keys, joined by "#".
    EXPECT_EQ(Preferences::GetInt("Money"), 5);
    EXPECT_EQ(Preferences::GetString("Profile_03Pet"), "Pobble");
    EXPECT_EQ(Preferences::GetString("Profile_03PROFILE_KEYS"), "Money#Pet");
}

TEST_F(Profiles, OneMadeOverAnotherInheritsNothing) {
    PlayerData::ProfileInt unlocked("Unlocked", -1);
    PlayerData::CreateProfile(0, "Ada");
    unlocked.SetValue(4);
    for (const char* name : {"onProfileDeleted", "onProfileRenamed", "onProfileCreated"}) {
        // Listening starts after Ada's profile is made, so the journal holds only what making
        // Bea's over it raises.
        const auto scope = GameEventSystem::Context(this);
        EventHolderHelper::AddListener(*EventHolderHelper::GetEventFieldInfo(name),
                                       [name](const AnyPayload&) { Probe::Note(name); });
    }
    PlayerData::CreateProfile(0, "Bea");
    EXPECT_EQ(Probe::TakeJournal(), "onProfileDeleted onProfileRenamed onProfileCreated");
    EXPECT_EQ(PlayerData::ProfilesCount(), 1);
    // The 4 belonged to the deleted profile, and the same variable now reads its default.
    EXPECT_EQ(unlocked.Value(), -1);

    unlocked.SetValue(2);
    PlayerData::DeleteProfile(0);
    EXPECT_FALSE(PlayerData::HasKey("Unlocked"));
}

TEST_F(Profiles, ANameIsTakenWhateverSlotItIsIn) {
    PlayerData::CreateProfile(0, "Ada");
    // Slot 4 lies beyond the number of profiles, which is two, so a search by count alone would
    // miss this name.
    PlayerData::CreateProfile(4, "Bea");
    EXPECT_FALSE(PlayerData::NameIsValid("Bea", 1));
    EXPECT_FALSE(PlayerData::NameIsValid("", 1));
    // A profile may keep the name it already has.
    EXPECT_TRUE(PlayerData::NameIsValid("Bea", 4));
}

TEST_F(Profiles, ADeletedKeyIsGoneFromTheDiskAtOnce) {
    PlayerData::SaveInt("Sticker", 1);
    PlayerData::Delete("Sticker");
    // What a kill would leave: the files as they are now, without the flush of a clean exit.
    std::filesystem::copy(scratch / "saves", scratch / "killed");
    // Replacing the runtime ends the old one, whose flush goes to the old folder and cannot touch
    // the copy.
    runtime.emplace(RuntimeOptions{.saveFolder = scratch / "killed"});
    // Shows that the copy does hold saved data, so the missing Sticker is due to the deletion.
    EXPECT_TRUE(Preferences::HasKey("PROFILE_KEYS"));
    EXPECT_FALSE(PlayerData::HasKey("Sticker"));
}

TEST_F(Profiles, SavedValuesFollowTheirStore) {
    Preferences::SetInt("Two", 2);
    // A stored 2 reads as false, and the default counts only when the key is absent.
    EXPECT_FALSE(SavedBool("Two", true));
    EXPECT_TRUE(SavedBool("Absent", true));

    PlayerData::ProfileBool hints("ShowHints", true);
    hints.SetValue(false);
    PlayerData::SetCurrentProfileIndex(1);
    // One variable follows whichever profile is current: here it finds nothing saved and gives its
    // default, and back in profile 0 it gives the saved false.
    EXPECT_TRUE(hints);
    PlayerData::SetCurrentProfileIndex(0);
    EXPECT_FALSE(hints);
}

TEST_F(Profiles, SavedValuesCompareTheirValuesNeverThemselves) {
    const SavedInt three("Three", 3);
    const SavedInt otherThree("OtherThree", 3);
    const SavedInt four("Three", 4);
    const SavedFloat floatThree("Three", 3);
    const PlayerData::ProfileInt profileThree("Three", 3);

    EXPECT_TRUE(three.Equals(otherThree));
    EXPECT_FALSE(three.Equals(four));
    // These two share a key but not a value, so the hash cannot depend on the value.
    EXPECT_EQ(three.GetHashCode(), four.GetHashCode());
    EXPECT_TRUE(three.Equals(profileThree));  // as values alike

    // As objects, only one of the very same class can be equal.
    EXPECT_TRUE(three.Equals(&otherThree));
    EXPECT_TRUE(three.Equals(&three));
    EXPECT_FALSE(three.Equals(&profileThree));
    EXPECT_FALSE(three.Equals(&floatThree));
    EXPECT_FALSE(three.Equals(static_cast<const SavedInt*>(nullptr)));

    const auto refused = testing::ThrowsMessage<std::logic_error>("Don't use that");
    EXPECT_THAT([&] { (void)(three == otherThree); }, refused);
    EXPECT_THAT([&] { (void)(three != otherThree); }, refused);
}

TEST_F(Profiles, ObjectsAreStoredAsStandardRecords) {
    // Nothing is stored yet, so the default is handed back.
    EXPECT_EQ(PlayerData::LoadObject("Gift", souvenir), souvenir);
    PlayerData::SaveObject("Gift", souvenir);
    EXPECT_EQ(Preferences::GetString("Gift"), storedSouvenir);
    EXPECT_EQ(Base64::Decode(storedSouvenir), souvenirRecords);
    // The default is blank this time, so the fields can only come from the store.
    EXPECT_EQ(PlayerData::LoadObject("Gift", Souvenir()), souvenir);
}

TEST(Base64, IsTheStandardPaddedForm) {
    // The last pair needs the two characters beyond letters and digits: its bits split into 62, 63
    // and 60, which are "+", "/" and "8".
    const std::pair<std::string_view, std::string_view> examples[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [bytes, text] : examples) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Wrong length, missing or surplus padding, text after the padding and foreign characters are
    // all refused outright, with no partial result.
    for (const char* damaged : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9-", "Zm 9v"}) {
        EXPECT_EQ(Base64::Decode(damaged), std::nullopt) << damaged;
    }
}

TEST_F(Profiles, ADamagedObjectGivesAValueOrAnErrorAndTheDefault) {
    const Souvenir fallback{7, false, 7};
    const std::string bytes = *Base64::Decode(storedSouvenir);
    RandomGenerator random(1);
    for (int i = 0; i < 10'000; ++i) {
        const std::string text =
            i % 4 == 0 ? Mutate(std::string(storedSouvenir), random) : Base64::Encode(Mutate(bytes, random));
        Preferences::SetString("Gift", text);
        const bool refused = PlayerData::LoadObject("Gift", fallback) == fallback;
        // Taking the errors in each round ties them to this text. An empty text gives the default
        // without an error.
        ASSERT_EQ(TakeErrors().size(), refused && !text.empty() ? 1 : 0) << text;
    }
}

}  // namespace
}  // namespace Kvo
