#include <filesystem>

#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Saves/Base64.h"
#include "Framework/Saves/ProfileVariable.h"
#include "Support/EngineTest.h"
#include "Support/Mutate.h"
#include "Support/Probe.h"

struct Souvenir {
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

const Souvenir souvenir{-20'000'001, true, 1.5f};

// Put together field by field from the published layout of MS-NRBF, not by our writer.
constexpr std::string_view storedSouvenir =
    "AAEAAAD/////AQAAAAAAAAAMAgAAADtHYW1lLCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9bmV1dHJhbCwgUHVibGljS2V5"
    "VG9rZW49bnVsbAUBAAAACFNvdXZlbmlyAwAAAAVwcmljZQd3cmFwcGVkBndlaWdodAAAAAgBCwIAAAD/0s7+AQAAwD8L";

class Profiles : public EngineTest {};

TEST_F(Profiles, KeepTheirValuesApartAndAcrossARestart) {
    PlayerData::SaveInt("Money", 5);
    PlayerData::SetCurrentProfileIndex(3);
    EXPECT_EQ(PlayerData::LoadInt("Money", -1), -1);
    PlayerData::SaveInt("Money", 8);
    PlayerData::SaveString("Pet", "Pobble");
    Restart();
    EXPECT_EQ(PlayerData::LoadInt("Money"), 8);
    EXPECT_EQ(Preferences::GetInt("Money"), 5);
    EXPECT_EQ(Preferences::GetString("Profile_03Pet"), "Pobble");
    EXPECT_EQ(Preferences::GetString("Profile_03PROFILE_KEYS"), "Money#Pet");
}

TEST_F(Profiles, OneMadeOverAnotherInheritsNothing) {
    PlayerData::ProfileInt unlocked("Unlocked", -1);
    PlayerData::CreateProfile(0, "Ada");
    unlocked.SetValue(4);
    for (const char* name : {"onProfileDeleted", "onProfileRenamed", "onProfileCreated"}) {
        const auto scope = GameEventSystem::Context(this);
        EventHolderHelper::AddListener(*EventHolderHelper::GetEventFieldInfo(name),
                                       [name](const AnyPayload&) { Probe::Note(name); });
    }
    PlayerData::CreateProfile(0, "Bea");
    EXPECT_EQ(Probe::TakeJournal(), "onProfileDeleted onProfileRenamed onProfileCreated");
    EXPECT_EQ(PlayerData::ProfilesCount(), 1);
    EXPECT_EQ(unlocked.Value(), -1);

    unlocked.SetValue(2);
    PlayerData::DeleteProfile(0);
    EXPECT_FALSE(PlayerData::HasKey("Unlocked"));
}

TEST_F(Profiles, ANameIsTakenWhateverSlotItIsIn) {
    PlayerData::CreateProfile(0, "Ada");
    PlayerData::CreateProfile(4, "Bea");
    EXPECT_FALSE(PlayerData::NameIsValid("Bea", 1));
    EXPECT_FALSE(PlayerData::NameIsValid("", 1));
    EXPECT_TRUE(PlayerData::NameIsValid("Bea", 4));
}

TEST_F(Profiles, ADeletedKeyIsGoneFromTheDiskAtOnce) {
    PlayerData::SaveInt("Sticker", 1);
    PlayerData::Delete("Sticker");
    // What a kill would leave: the files as they are now, without the flush of a clean exit.
    std::filesystem::copy(scratch / "saves", scratch / "killed");
    runtime.emplace(RuntimeOptions{.saveFolder = scratch / "killed"});
    EXPECT_TRUE(Preferences::HasKey("PROFILE_KEYS"));
    EXPECT_FALSE(PlayerData::HasKey("Sticker"));
}

TEST_F(Profiles, SavedValuesFollowTheirStore) {
    Preferences::SetInt("Two", 2);
    EXPECT_FALSE(SavedBool("Two", true));
    EXPECT_TRUE(SavedBool("Absent", true));

    PlayerData::ProfileBool hints("ShowHints", true);
    hints.SetValue(false);
    PlayerData::SetCurrentProfileIndex(1);
    EXPECT_TRUE(hints);
    PlayerData::SetCurrentProfileIndex(0);
    EXPECT_FALSE(hints);
}

TEST_F(Profiles, ObjectsAreStoredAsStandardRecords) {
    EXPECT_EQ(PlayerData::LoadObject("Gift", souvenir), souvenir);
    PlayerData::SaveObject("Gift", souvenir);
    EXPECT_EQ(Preferences::GetString("Gift"), storedSouvenir);
    EXPECT_EQ(PlayerData::LoadObject("Gift", Souvenir()), souvenir);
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
        ASSERT_EQ(TakeErrors().size(), refused && !text.empty() ? 1 : 0) << text;
    }
}

}  // namespace
}  // namespace Kvo
