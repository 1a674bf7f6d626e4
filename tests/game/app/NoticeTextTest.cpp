#include "game/app/NoticeText.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/HostSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveNotices.h"
#include "support/EngineTest.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"
#include "zelnor/system/LanguageHelper.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Zelnor;

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using NoticeTextTest = Testing::EngineTest;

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
    EXPECT_THAT(noticeText(full), AllOf(HasSubstr("Le disque qui contient /saves est plein"), HasSubstr("5 Mo")));
    PrefsHelper::setInt(PrefsKey::Language, toInt(eLanguage::De));
    EXPECT_THAT(noticeText(full), AllOf(HasSubstr("Der Datenträger mit /saves ist voll"), HasSubstr("5 MB")));
    PrefsHelper::setInt(PrefsKey::Language, 77);
    EXPECT_THAT(noticeText(full), HasSubstr("Le disque"));
}

TEST_F(NoticeTextTest, EveryStartUpFaultHasItsTextInEveryLanguage) {
    const TempFolder other;
    other.write("prefs.db", "not a database");
    const std::vector<Notice> notices = {
        thrownBy([&] { DataFolder{dataFolder()}; }),
        thrownBy([&] { (void)Preferences().open(other.path() / "missing"); }),
        Preferences().open(other.path()).value_or(Notice{}),
        diskFullNotice(other.path()),
    };
    for (const eLanguage language : enumValues<eLanguage>()) {
        PrefsHelper::setInt(PrefsKey::Language, toInt(language));
        for (const Notice& notice : notices) {
            const std::string text = noticeText(notice);
            EXPECT_THAT(text, AllOf(HasSubstr(notice.values.at(0)), Not(HasSubstr("{"))))
                << notice.code << " in " << enumName(language);
        }
    }
}

} // namespace
} // namespace Game
