/*
 * Checks helpers around text and the device: encryption, splitting, mail links, files and
 * language. AES is compared with the openssl program, and Crypto's strict decoder is then set
 * against its lenient one. The later tests work on fixed inputs and temporary files, and read what
 * the engine's HostSystem was asked to open.
 */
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
    // The two Hangul characters take three bytes each, so the text has 29 bytes and is padded to
    // two blocks of 16.
    const std::string text = "성벽 and sixteen more bytes";
    const std::string plain = folder.write("plain", text);
    const std::string iv = "EREREREREREREREREREREQ==";
    const std::pair<int, const char*> keys[] = {{128, "IiIiIiIiIiIiIiIiIiIiIg=="},
                                                {192, "IiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIi"},
                                                {256, "IiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiIiI="}};
    for (const auto& [bits, key] : keys) {
        // openssl wants hexadecimal, four bits a digit: a 128-bit key is 32 times '2'. These
        // digits and the Base64 texts above must stand for the same bytes.
        const auto command = fmt::format("openssl enc -aes-{0}-cbc -a -A -K {1} -iv {2} -in '{3}' -out '{3}.aes'", bits,
                                         std::string(bits / 4, '2'), std::string(32, '1'), plain);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string expected(trimmed(FileHelper::readStream(plain + ".aes").value()));
        EXPECT_EQ(AES::Encode(text, iv, key), expected);
        EXPECT_EQ(AES::Decode(expected, iv, key), text);
        // A wrong key, a text that is not Base64 and an iv of the wrong length each give an empty
        // string; joined, they are empty only if all three are.
        EXPECT_EQ(AES::Decode(expected, iv, iv) + AES::Decode("no!", iv, key) + AES::Encode(text, "AAAA", key), "");
    }

    LocalDatas bundle;
    bundle.add("Gold", 5);
    // Returns nothing to check: it puts the values into Preferences, where the next line finds
    // them.
    LocalDatas::fromJson(LocalDatas::toJson(bundle, iv, iv), iv, iv);
    EXPECT_EQ(service<Preferences>().getString("Gold"), "5");
}

// Whatever the encoder cannot have written is nothing, though the lenient decoder may make the same text of it.
TEST_F(SystemTest, TheStrictDecoderTakesOnlyWhatTheEncoderWrites) {
    const Crypto pair{"EREREREREREREREREREREQ==", "IiIiIiIiIiIiIiIiIiIiIg=="};
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The last character before the padding with its lowest unused bit set: the same bytes.
    const auto withUnusedBit = [&](std::string text) {
        char& last = text[text.find_last_not_of('=')];
        // Before padding the unused bits are zero, so the position in the alphabet is a multiple
        // of four and the next character exists. Text without padding has no such bits, which is
        // why callers look for '=' first.
        last = alphabet[alphabet.find(last) + 1];
        return text;
    };
    // Cipher texts of 16, 32 and 48 bytes: two, one and no padding characters.
    for (const std::string text : {"short", "twenty bytes of text", "성벽 and thirty-two bytes of text, more"}) {
        const std::string written = pair.encode(text);
        EXPECT_EQ(pair.decodeStrict(written), text);
        // In turn: nothing, the last group cut off, padding too many, a line break, and a
        // character outside the alphabet.
        std::vector<std::string> changed = {std::string(), written.substr(0, written.size() - 4),
                                            written + "====", written.substr(0, 8) + "\n" + written.substr(8),
                                            written.substr(0, 8) + "-" + written.substr(9)};
        if (written.ends_with('=')) {
            EXPECT_EQ(pair.decode(withUnusedBit(written)), text);
            changed.push_back(withUnusedBit(written));
            changed.push_back(written.substr(0, written.find('=')));
        }
        for (const std::string& other : changed)
            EXPECT_EQ(pair.decodeStrict(other), std::nullopt) << other;
    }
    // A byte that no character begins with, a character too long, a surrogate, a cut one, one past U+10FFFF.
    for (const std::string bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", "\xf4\x90\x80\x80"}) {
        const std::string text = "{\"m_" + bad + "\":1}";
        // The lenient decoder puts U+FFFD in place of bad bytes, so the damage would go unseen;
        // the strict one gives nothing.
        EXPECT_THAT(pair.decode(pair.encode(text)), testing::HasSubstr("\uFFFD"));
        EXPECT_EQ(pair.decodeStrict(pair.encode(text)), std::nullopt) << text;
        EXPECT_EQ(Crypto::empty().decodeStrict(text), std::nullopt) << text;
    }
    // Well-formed Hangul passes, so it is broken UTF-8 that is refused and not everything beyond
    // ASCII.
    EXPECT_EQ(Crypto::empty().decodeStrict("{\"성\":1}"), "{\"성\":1}");
}

TEST_F(SystemTest, TheSplitAdvancesOneCharacter) {
    // After a match the search goes on one character past its start, whatever the separator's
    // length, so the '>' stays with the next part.
    EXPECT_THAT(SystemHelper::fsplit("1<>2<>3", "<>"), ElementsAre("1", ">2", ">3"));
    // Separators are tried in list order, not by position: "\r\n" is found first and the earlier
    // "\n" stays in the part. One character on, the rest is "\nz", which splits into an empty part
    // and "z".
    EXPECT_THAT(SystemHelper::fsplit("x\ny\r\nz", {"\r\n", "\r", "\n"}), ElementsAre("x\ny", "", "z"));
}

TEST_F(SystemTest, MailEscapesItsData) {
    // The data follows the body after two line breaks. Its '&' becomes %26 and so cannot start
    // another field of the link.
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
    // The byte order mark at the start of the file is dropped from the text.
    EXPECT_EQ(FileHelper::readStream(folder.write("a.txt", "\uFEFFhi").string()), "hi");
    // The .meta file is left out, and the name comes back without folder or extension.
    EXPECT_THAT(FileHelper::getFiles(folder.path().string(), true, {".meta"}), ElementsAre("a"));
    EXPECT_FALSE(FileHelper::readStream(FileHelper::makeDataPath("missing")));
    EXPECT_EQ(takeFailures().size(), 2u);

    service<HostSystem>().setLocale({"zh", "TW"});
    EXPECT_EQ(LanguageHelper::getDeviceLanguage(), eLanguage::Tw);
}

} // namespace
} // namespace Zelnor
