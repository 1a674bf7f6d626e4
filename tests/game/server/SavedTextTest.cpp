#include "engine/assets/Resources.h"
#include "engine/platform/Preferences.h"
#include "game/server/ServerTest.h"
#include "game/server/data/UnitDatas.h"
#include "game/settings/AppSettings.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The character at the place becomes the next one of the alphabet, and '=' becomes 'A'. Before the padding, where the
// lowest bits are unused, this changes those alone.
std::string changedAt(std::string text, std::size_t place) {
    text[place] = base64Alphabet[(base64Alphabet.find(text[place]) + 1) % base64Alphabet.size()];
    return text;
}

// The save as it is stored, read back and written by this build.
class SavedTextTest : public ServerTest {
protected:
    static const Crypto& pair() { return AESSettings::instance()->localData; }
    static Preferences& preferences() { return service<Preferences>(); }

    // What a build left in prefs.db after four stages of a new game; tests/assets/Saves/README.md says how it was
    // made. Each line is "key<TAB>value", the value a text in single quotes or a number.
    static std::vector<std::pair<std::string, std::string>> savedBy(std::string_view build) {
        const std::string file = fmt::format("Saves/{}.prefs", build);
        // Held here: a temporary in the loop's head would be gone before the body reads the lines.
        const std::string text = service<Resources>().readText(file).value();
        std::vector<std::pair<std::string, std::string>> values;
        for (const std::string_view line : split(text, '\n')) {
            if (line.empty())
                continue;
            const auto tab = line.find('\t');
            values.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        return values;
    }
    // Puts the save in the store and starts the front on it, as the game's start does.
    static void openSave(std::string_view build) {
        for (const auto& [key, value] : savedBy(build)) {
            if (value.starts_with('\''))
                preferences().setString(key, value.substr(1, value.size() - 2));
            else
                preferences().setInt(key, std::stoi(value));
        }
        preferences().flush();
        reload();
    }
    static void reload() { front().initialize(pair().iv, pair().key); }
};

TEST_F(SavedTextTest, SavesOfEarlierBuildsOpenWithNothingChanged) {
    for (const char* build : {"234525e", "1869b8a", "7338047"}) {
        openSave(build);
        EXPECT_THAT(front().resetDatas(), IsEmpty()) << build;
        // Written back by this build, each of the 18 blocks is the very text that was stored.
        front().saveUsedDatas();
        int blocks = 0;
        for (const auto& [key, value] : savedBy(build)) {
            if (front().isExistData(key)) {
                ++blocks;
                EXPECT_EQ("'" + preferences().getString(key) + "'", value) << build << " " << key;
            }
        }
        EXPECT_EQ(blocks, 18) << build;
        EXPECT_EQ(held(eCurrency::Gold), 830) << build;
        EXPECT_EQ(held(eCurrency::Gem), 10) << build;
        EXPECT_EQ(block<LocalHeroData>().getSelectHero()->level(), 4) << build;
    }
}

TEST_F(SavedTextTest, ABlockChangedAnywhereByOneCharacterIsToldAndKeptAsItWasStored) {
    openSave("7338047");
    const std::string stored = preferences().getString("Currency");
    std::vector<std::size_t> untold;
    for (std::size_t place = 0; place < stored.size(); ++place) {
        const std::string changed = changedAt(stored, place);
        preferences().setString("Currency", changed);
        reload();
        if (front().resetDatas() != std::vector<std::string>{"Currency"}) {
            untold.push_back(place);
            continue;
        }
        EXPECT_EQ(preferences().getString("Currency.damaged-1"), changed) << place;
        // Started anew, and written so.
        EXPECT_EQ(held(eCurrency::Gold), 0) << place;
        EXPECT_EQ(held(eCurrency::Gem), 0) << place;
        EXPECT_NE(preferences().getString("Currency"), changed) << place;
        EXPECT_THAT(takeFailures(), ElementsAre(testing::HasSubstr("Currency"))) << place;
        preferences().remove("Currency.damaged-1");
        front().forgetResetDatas();
    }
    EXPECT_THAT(untold, IsEmpty());
}

TEST_F(SavedTextTest, ACloudSaveChangedAnywhereByOneCharacterReplacesNothing) {
    openSave("7338047");
    const std::string cloud = front().getCloudData(pair().iv, pair().key);
    const std::string before = wholeState();
    std::vector<std::size_t> taken;
    for (std::size_t place = 0; place < cloud.size(); ++place)
        if (front().setCloudData(changedAt(cloud, place), pair().iv, pair().key))
            taken.push_back(place);
    EXPECT_THAT(taken, IsEmpty());
    EXPECT_TRUE(wholeState() == before);
    EXPECT_TRUE(front().setCloudData(cloud, pair().iv, pair().key));
}

} // namespace
} // namespace Game
