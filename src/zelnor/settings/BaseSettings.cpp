/*
 * Names the fields of the base settings for reflection, and puts the debug settings into force.
 * apply() hands the stored values to Debugx and Logx; setDebug() only changes the flag, so they
 * don't learn of it until apply() runs again.
 */
#include "zelnor/settings/BaseSettings.h"

#include "engine/core/Log.h"
#include "zelnor/common/Debugx.h"

namespace Zelnor {

void BaseAESSettings::describe(Fields<BaseAESSettings>& f) {
    f("table", &BaseAESSettings::table)("localData", &BaseAESSettings::localData);
}

void BaseDebugSettings::Log::describe(Fields<Log>& f) {
    f("level", &Log::level)("filter", &Log::filter);
}

void BaseDebugSettings::describe(Fields<BaseDebugSettings>& f) {
    f("m_isDebug", &BaseDebugSettings::m_isDebug)("m_log", &BaseDebugSettings::m_log);
    f("m_language", &BaseDebugSettings::m_language);
}

void BaseDebugSettings::apply() const {
    // Log alone would name the nested struct here, hence the qualified name.
    Engine::Log::info(formatText("Is Debug {0}", m_isDebug));
    Debugx::setActive(m_isDebug);
    // Without debug the stored level is ignored and logging is off, so the filter is left as it
    // was.
    Logx::setLevel(m_isDebug ? m_log.level : Logx::eLevel::Off);
    if (m_isDebug)
        Logx::setFilter(m_log.filter);
}

void BaseGameSettings::App::describe(Fields<App>& f) {
    f("privacyUrl", &App::privacyUrl)("appleTermsOfUseUrl", &App::appleTermsOfUseUrl);
    f("facebookUrl", &App::facebookUrl)("helpMailAddress", &App::helpMailAddress);
    f("screenShotFileName", &App::screenShotFileName)("galleryFileName", &App::galleryFileName);
    f("icloudPlayedTime", &App::icloudPlayedTime)("iosRestoreAllData", &App::iosRestoreAllData);
    f("cloudFileName", &App::cloudFileName);
}

void BaseGameSettings::describe(Fields<BaseGameSettings>& f) {
    f("m_app", &BaseGameSettings::m_app);
}

} // namespace Zelnor
