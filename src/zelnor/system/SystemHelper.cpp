#include "zelnor/system/SystemHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Owned.h"
#include "engine/platform/HostSystem.h"
#include "zelnor/common/UUID.h"

#include <idn2.h>

namespace Zelnor::SystemHelper {
namespace {

std::string withProduct(std::string_view format) {
    const AppOptions& options = Application::current().options();
    return formatText(format, options.productName, options.version);
}

std::optional<std::string> asciiDomain(const std::string& domain) {
    char* converted = nullptr;
    const int result = idn2_to_ascii_8z(domain.c_str(), &converted, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    const Owned<char, idn2_free> owner(converted);
    if (result == IDN2_OK)
        return converted;
    Logx::exception(std::invalid_argument(idn2_strerror(result)));
    return std::nullopt;
}

} // namespace

std::vector<std::string> fsplit(std::string_view src, char delim) {
    return fsplit(src, std::string_view(&delim, 1));
}

std::vector<std::string> fsplit(std::string_view src, std::string_view delim) {
    return fsplit(src, {delim});
}

std::vector<std::string> fsplit(std::string_view src, std::initializer_list<std::string_view> delims) {
    Logx::assertTrue(!src.empty(), "src is null");
    Logx::assertTrue(delims.size() > 0, "delims is null");
    std::vector<std::string> pieces;
    // A delimiter that no longer occurs never will again, so each is used up in turn.
    for (const std::string_view delim : delims) {
        Logx::assertTrue(!delim.empty(), "delim is null");
        for (auto match = src.find(delim); match != src.npos && !delim.empty(); match = src.find(delim)) {
            pieces.emplace_back(src.substr(0, match));
            src.remove_prefix(match + 1);
        }
    }
    pieces.emplace_back(src);
    return pieces;
}

std::string getNewUuid() {
    const std::uint64_t high = service<Random>().bits();
    const std::uint64_t low = service<Random>().bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       low >> 50 | 0x8000, low & 0xffff'ffff'ffff);
}

std::string getNewUuid2(int length, bool isUpper) {
    std::string code = UUID::generateString().substr(0, std::max(length, 4));
    for (char& c : code)
        if (isUpper && c >= 'a')
            c -= 'a' - 'A';
    return code;
}

std::string listToString(const std::vector<int>& list) {
    return fmt::format("{}", fmt::join(list, ", "));
}

bool isValidEmail(std::string_view email) {
    const auto at = email.find('@');
    if (at == 0 || at == email.npos || at != email.rfind('@') || email.find_first_of(" \t\r\n\v\f") != email.npos)
        return false;
    const auto domain = asciiDomain(std::string(email.substr(at + 1)));
    return domain && !domain->empty() && domain->find('.', 1) < domain->size() - 1;
}

bool isInternetReachable() {
    return service<HostSystem>().isNetworkReachable();
}

void openUrl(const std::string& url) {
    service<HostSystem>().openUrl(url);
}

void openMarket(const std::string& packageName) {
    openUrl("market://details?id=" + packageName);
}

void sendExceptionMail(std::string_view body, std::string_view mailAddress, std::string_view data) {
    Mail::send(mailAddress, withProduct("{0}({1}) exception"), body, data);
}

void sendHelpMail(std::string_view mailAddress, std::string_view data) {
    Mail::send(mailAddress, "", withProduct("{0}({1})\n\n"), data);
}

} // namespace Zelnor::SystemHelper

namespace Zelnor::Mail {

void send(std::string_view mailto, std::string_view subject, std::string_view body, std::string_view bodyData) {
    const std::string text = bodyData.empty() ? std::string(body) : fmt::format("{}\n\n{}", body, bodyData);
    SystemHelper::openUrl(fmt::format("mailto:{}?subject={}&body={}", mailto, escapeUrl(subject), escapeUrl(text)));
}

std::string escapeUrl(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (isAlphanumeric || c == '-' || c == '_' || c == '.' || c == '*')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace Zelnor::Mail
