/*
 * Reads and writes typed preferences through the Preferences service, which holds ints, floats and
 * strings. Other types are built on those: a bool goes through an int and a vector through JSON
 * text. The static cloud overloads copy switches between the preferences and a BaseCloudData, for
 * a derived class that overrides the virtual pair.
 */
#include "zelnor/store/PrefsHelper.h"

#include "engine/platform/Preferences.h"

namespace Zelnor {

REGISTER_COMPONENT(PrefsHelper);

void PrefsHelper::BaseCloudData::describe(Fields<BaseCloudData>& f) {
    // These strings name the fields in the saved text, so a changed spelling would no longer match
    // existing saves.
    f("AutoGpgGameCentreLogin", &BaseCloudData::AutoGpgGameCentreLogin)("Bgm", &BaseCloudData::Bgm);
    f("Sfx", &BaseCloudData::Sfx)("Vibration", &BaseCloudData::Vibration)("Language", &BaseCloudData::Language);
    f("GrahpicQualityLevel", &BaseCloudData::GrahpicQualityLevel);
}

bool PrefsHelper::hasKey(const Key& key) {
    return service<Preferences>().hasKey(key.text);
}

int PrefsHelper::getInt(const Key& key, int defaultValue) {
    return service<Preferences>().getInt(key.text, defaultValue);
}

float PrefsHelper::getFloat(const Key& key, float defaultValue) {
    return service<Preferences>().getFloat(key.text, defaultValue);
}

std::string PrefsHelper::getString(const Key& key, std::string defaultValue) {
    return service<Preferences>().getString(key.text, std::move(defaultValue));
}

Vec3 PrefsHelper::getVector3(const Key& key) {
    const std::string text = getString(key);
    // A missing key reads as empty text and gives the zero vector, so fromJson is not handed an
    // empty text.
    return text.empty() ? Vec3(0) : fromJson<Vec3>(text);
}

void PrefsHelper::setInt(const Key& key, int value) {
    service<Preferences>().setInt(key.text, value);
    service<Preferences>().flush();
}

void PrefsHelper::setFloat(const Key& key, float value) {
    service<Preferences>().setFloat(key.text, value);
    service<Preferences>().flush();
}

void PrefsHelper::setString(const Key& key, std::string value) {
    service<Preferences>().setString(key.text, std::move(value));
    service<Preferences>().flush();
}

void PrefsHelper::setVector3(const Key& key, Vec3 value) {
    setString(key, toJson(value));
}

bool PrefsHelper::incInt(const Key& key, int max) {
    const int value = getInt(key);
    // With a max of 3, a stored 2 becomes 3 and the result is true; a stored 3 stays and the
    // result is false. A missing key counts from 0.
    if (value < max)
        setInt(key, value + 1);
    return value < max;
}

std::string PrefsHelper::getCloudData(std::string, std::string, bool) {
    // The base class has no save format of its own, so it logs an error and returns empty text.
    Logx::error("Need override getCloudData()");
    return {};
}

bool PrefsHelper::setCloudData(std::string_view, std::string, std::string) {
    Logx::error("Need override setCloudData()");
    return false;
}

void PrefsHelper::getCloudData(BaseCloudData& data) {
    // A missing switch counts as on here, although the struct itself starts with false. Fields
    // that are not assigned keep what the caller put in them.
    data.Bgm = getBool(PrefsKey::Bgm, true);
    data.Sfx = getBool(PrefsKey::Sfx, true);
    data.Vibration = getBool(PrefsKey::Vibration, true);
    data.GrahpicQualityLevel = getInt(PrefsKey::GrahpicQualityLevel);
}

void PrefsHelper::setCloudData(const BaseCloudData& data) {
    // Each of these calls flushes by itself, so the four values are not written as one unit.
    setBool(PrefsKey::Bgm, data.Bgm);
    setBool(PrefsKey::Sfx, data.Sfx);
    setBool(PrefsKey::Vibration, data.Vibration);
    setInt(PrefsKey::GrahpicQualityLevel, data.GrahpicQualityLevel);
}

} // namespace Zelnor
