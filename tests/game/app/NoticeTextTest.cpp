/*
 * Checks the texts shown to the player when the game cannot start or save: that each fault yields
 * a notice, and that noticeText() words it in the language saved in the folder, or else in the
 * desktop's. Faults are made for real, with a folder already held, a file that is no database, a
 * full disk and a folder without write rights. thrownBy() catches the notice, which is then put
 * into words with the folder whose save names the language. The GermanSaveTest cases first write a
 * save in German, so a German text proves that the save was read in spite of the fault.
 */
#include "game/app/NoticeText.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/HostSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveNotices.h"
#include "support/EngineTest.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"
#include "zelnor/system/LanguageHelper.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace Game {
namespace {

using namespace Engine;
using namespace Zelnor;

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using NoticeTextTest = Testing::EngineTest;
namespace fs = std::filesystem;

// Runs the action and returns the notice it throws. An action that throws nothing fails the test
// but still returns an empty notice, so the caller runs on. Exceptions of other types pass
// through.
Notice thrownBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const NoticeError& error) {
        return error.notice();
    }
    ADD_FAILURE() << "no notice";
    return {};
}

TEST_F(NoticeTextTest, IsInTheSavedLanguageOrElseTheDesktops) {
    const Notice full = diskFullNotice("/saves");
    service<HostSystem>().setLocale({"fr", "CA"});
    EXPECT_THAT(noticeText(full, dataFolder()),
                AllOf(HasSubstr("Le disque qui contient /saves est plein"), HasSubstr("5 Mo")));
    PrefsHelper::setInt(PrefsKey::Language, toInt(eLanguage::De));
    EXPECT_THAT(noticeText(full, dataFolder()),
                AllOf(HasSubstr("Der Datenträger mit /saves ist voll"), HasSubstr("5 MB")));
    // 77 is no known language, so the text falls back to the desktop's French rather than failing.
    PrefsHelper::setInt(PrefsKey::Language, 77);
    EXPECT_THAT(noticeText(full, dataFolder()), HasSubstr("Le disque"));
}

TEST_F(NoticeTextTest, EveryStartUpFaultHasItsTextInEveryLanguage) {
    const TempFolder other;
    other.write("prefs.db", "not a database");
    // Writing a file below it makes prefs.db a folder here, which no database can be opened from.
    other.write("folder/prefs.db/inside", "");
    // The faults are gathered once, before the language changes. A damaged file is the one case
    // where open() returns its notice instead of throwing it.
    const std::vector<Notice> notices = {
        thrownBy([&] { DataFolder{dataFolder()}; }),
        thrownBy([&] { (void)Preferences().open(other.path() / "missing"); }),
        Preferences().open(other.path()).value_or(Notice{}),
        diskFullNotice(other.path()),
        thrownBy([&] { (void)Preferences().open(other.path() / "folder"); }),
    };
    for (const eLanguage language : enumValues<eLanguage>()) {
        PrefsHelper::setInt(PrefsKey::Language, toInt(language));
        for (const Notice& notice : notices) {
            const std::string text = noticeText(notice, dataFolder());
            // The first value must appear in the text, and no brace may remain, so a translation
            // that misnames a placeholder is caught.
            EXPECT_THAT(text, AllOf(HasSubstr(notice.values.at(0)), Not(HasSubstr("{"))))
                << notice.code << " in " << enumName(language);
        }
    }
}

// The player's save speaks German, and the desktop English.
class GermanSaveTest : public NoticeTextTest {
protected:
    // The two languages differ, so each text shows whether it came from the save or from the
    // desktop.
    GermanSaveTest() { service<HostSystem>().setLocale({"C", ""}); }

    // Kept open, as by a copy of the game that runs.
    Preferences& saveInGerman(const std::filesystem::path& folder) {
        (void)m_save.open(folder);
        // The flush puts the language into the file, where noticeText() has to find it by way of
        // the folder alone.
        m_save.setInt(PrefsKey::Language, toInt(eLanguage::De));
        m_save.flush();
        return m_save;
    }

    Preferences m_save;
};

TEST_F(GermanSaveTest, IsToldBesideTheCopyThatHasTheFolder) {
    const TempFolder save;
    // Holds the folder for the whole test, so that the second DataFolder on it is refused.
    const DataFolder running(save.path());
    saveInGerman(save.path());
    EXPECT_THAT(noticeText(thrownBy([&] { DataFolder{save.path()}; }), save.path()),
                HasSubstr("läuft bereits mit dem Datenordner"));
}

TEST_F(GermanSaveTest, IsToldOnAFullDisk) {
    // A small disk of this process's own, which goes with it.
    const TempFolder save;
    // Needs the right to mount. The mounts are made private before the small one is added, or it
    // could spread to the rest of the system. The chain stops at the first failure, so errno tells
    // which step was refused.
    const bool hasDisk = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         mount("small", save.path().c_str(), "tmpfs", 0, "size=256k") == 0;
    if (!hasDisk)
        GTEST_SKIP() << "cannot mount a small disk: " << std::strerror(errno);
    saveInGerman(save.path());
    // Closes the save, which had to be written while there was still room.
    m_save = {};
    std::FILE* filler = std::fopen((save.path() / "filler").c_str(), "w");
    const std::string block(4096, 'x');
    // Each block is flushed at once, because a write that only reaches the buffer would succeed on
    // a full disk. With 256k there is room for at most 64 blocks of 4096, so the loop ends soon.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
    const Notice full = thrownBy([&] { (void)Preferences().open(save.path()); });
    EXPECT_EQ(full.code, "notice_disk_full");
    EXPECT_THAT(noticeText(full, save.path()), HasSubstr("ist voll"));
    fs::remove(save.path() / "filler");
}

TEST_F(GermanSaveTest, IsToldInAFolderThatCannotBeWritten) {
    const TempFolder save;
    saveInGerman(save.path());
    m_save = {};
    // The player's own folder and file, which only root could write as they are.
    constexpr uid_t player = 65534;
    for (const fs::directory_entry& entry : fs::directory_iterator(save.path()))
        ASSERT_EQ(chown(entry.path().c_str(), player, player), 0);
    ASSERT_EQ(chown(save.path().c_str(), player, player), 0);
    // Read and enter, but no write, for everyone: the save can still be read for its language
    // while nothing new can be created beside it.
    fs::permissions(save.path(), fs::perms(0555));
    const bool isRoot = getuid() == 0;
    // Root ignores permission bits, so the process gives up its rights for a while. The saved user
    // id stays 0, which is what allows the return to root below.
    if (isRoot && setresuid(player, player, 0) != 0)
        GTEST_SKIP() << "cannot give up root's rights";
    const Notice refused = thrownBy([&] { (void)Preferences().open(save.path()); });
    // Worded before the rights come back, since the language must be found with no more than the
    // player has.
    const std::string text = noticeText(refused, save.path());
    // Root's rights and the folder's permissions are restored before the results are compared.
    ASSERT_TRUE(!isRoot || setresuid(0, 0, 0) == 0);
    fs::permissions(save.path(), fs::perms::owner_all);
    EXPECT_EQ(refused.code, "notice_cannot_save");
    EXPECT_THAT(text, HasSubstr("Das Spiel kann nicht in"));
}

TEST_F(GermanSaveTest, IsToldInTheDesktopsLanguageWhereTheSaveCannotBeRead) {
    const TempFolder save;
    saveInGerman(save.path());
    m_save = {};
    const fs::path file = save.path() / "prefs.db";
    // The save is moved away and a folder takes its name, so the German setting is out of reach
    // and the desktop's English must serve.
    fs::rename(file, save.path() / "elsewhere");
    fs::create_directory(file);
    EXPECT_THAT(noticeText(thrownBy([&] { (void)Preferences().open(save.path()); }), save.path()),
                HasSubstr("but a folder has that name"));
}

} // namespace
} // namespace Game
