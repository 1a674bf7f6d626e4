#include "engine/platform/HostSystem.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "zelnor/system/Crypto.h"
#include "zelnor/system/FileHelper.h"
#include "zelnor/system/LanguageHelper.h"
#include "zelnor/system/LocalDatas.h"
#include "zelnor/system/SystemHelper.h"

namespace Zelnor {
namespace {

using testing::ElementsAre;
using SystemTest = Testing::EngineTest;

TEST_F(SystemTest, TheCipherAgreesWithOpenssl) {
    const Engine::TempFolder folder;
    const std::string text = "성벽 and sixteen more bytes";
    const std::string plain = folder.write("plain", text);
    const std::string iv = "EREREREREREREREREREREQ==";
    const std::pair<int, const char*> keys[] = {{128, "IiIiIiIiIiIiIiIiIiIiIg=="},
                                                {192, "IiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIi"},
                                                {256, "IiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiI="}};
    for (const auto& [bits, key] : keys) {
        const auto command = fmt::format("openssl enc -aes-{0}-cbc -a -A -K {1} -iv {2} -in '{3}' -out '{3}.aes'", bits,
                                         std::string(bits / 4, '2'), std::string(32, '1'), plain);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string expected(trimmed(FileHelper::readStream(plain + ".aes").value()));
        EXPECT_EQ(AES::Encode(text, iv, key), expected);
        EXPECT_EQ(AES::Decode(expected, iv, key), text);
        EXPECT_EQ(AES::Decode(expected, iv, iv) + AES::Decode("no!", iv, key) + AES::Encode(text, "AAAA", key), "");
    }

    LocalDatas bundle;
    bundle.add("Gold", 5);
    LocalDatas::fromJson(LocalDatas::toJson(bundle, iv, iv), iv, iv);
    EXPECT_EQ(service<Preferences>().getString("Gold"), "5");
}

TEST_F(SystemTest, TheSplitAdvancesOneCharacter) {
    EXPECT_THAT(SystemHelper::fsplit("1<>2<>3", "<>"), ElementsAre("1", ">2", ">3"));
    EXPECT_THAT(SystemHelper::fsplit("x\ny\r\nz", {"\r\n", "\r", "\n"}), ElementsAre("x\ny", "", "z"));
}

TEST_F(SystemTest, MailEscapesItsData) {
    Mail::send("a@b.c", "a b+c", "x", "&bcc=é");
    EXPECT_THAT(service<HostSystem>().openedUrls(),
                ElementsAre("mailto:a@b.c?subject=a%20b%2Bc&body=x%0A%0A%26bcc%3D%C3%A9"));
    EXPECT_TRUE(SystemHelper::isValidEmail("a@bücher.example"));
    for (const char* bad : {"", "a@b", "a b@c.d", "@c.d"})
        EXPECT_FALSE(SystemHelper::isValidEmail(bad)) << bad;
}

TEST_F(SystemTest, FilesAndLanguage) {
    const Engine::TempFolder folder;
    folder.write("a.txt.meta", "x");
    EXPECT_EQ(FileHelper::readStream(folder.write("a.txt", "\uFEFFhi").string()), "hi");
    EXPECT_THAT(FileHelper::getFiles(folder.path().string(), true, {".meta"}), ElementsAre("a"));
    EXPECT_FALSE(FileHelper::readStream(FileHelper::makeDataPath("missing")));
    EXPECT_EQ(takeFailures().size(), 2u);

    service<HostSystem>().setLocale({"zh", "TW"});
    EXPECT_EQ(LanguageHelper::getDeviceLanguage(), eLanguage::Tw);
}

} // namespace
} // namespace Zelnor
