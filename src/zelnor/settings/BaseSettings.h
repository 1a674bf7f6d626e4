#pragma once

#include "zelnor/common/Logx.h"
#include "zelnor/system/Crypto.h"
#include "zelnor/system/LanguageHelper.h"

namespace Zelnor {

struct BaseAESSettings {
    static void describe(Fields<BaseAESSettings>& f);

    Crypto table;
    // For the saved blocks, the cloud save and the save attached to a crash report.
    Crypto localData;
};

struct BaseBuildSettings {};

// The developer's switches.
class BaseDebugSettings {
public:
    struct Log {
        static void describe(Fields<Log>& f);

        Logx::eLevel level = Logx::eLevel::Off;
        std::string filter;
    };

    struct CheckValue {
        explicit CheckValue(float value) : value(value) {}

        bool isActive = false;
        float value;
    };

    static void describe(Fields<BaseDebugSettings>& f);

    bool isDebug() const { return m_isDebug; }
    void setDebug(bool isDebug) { m_isDebug = isDebug; }
    eLanguage language() const { return m_language; }

    // Sets the debug flag and the log's level and filter.
    void apply() const;

private:
    bool m_isDebug = false;
    Log m_log;
    eLanguage m_language{};
};

class BaseGameSettings {
public:
    // Links and file names for the platform's services.
    struct App {
        static void describe(Fields<App>& f);

        std::string privacyUrl;
        std::string appleTermsOfUseUrl;
        std::string facebookUrl;
        std::string helpMailAddress;
        std::string screenShotFileName = "Temp_ScreenShotName.png";
        std::string galleryFileName = "ScreenShotName.png";
        std::string icloudPlayedTime;
        std::string iosRestoreAllData;
        std::string cloudFileName;
    };

    static void describe(Fields<BaseGameSettings>& f);

    const App& app() const { return m_app; }

private:
    App m_app;
};

} // namespace Zelnor
