#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/store/PrefsKey.h"

namespace Zelnor {

// Typed preferences; every write is flushed. The reads and writes need no instance.
class PrefsHelper : public ComponentSingleton<PrefsHelper> {
public:
    // A number stands for its decimal text.
    struct Key {
        Key(const char* text) : text(text) {}
        Key(std::string text) : text(std::move(text)) {}
        Key(int number) : text(std::to_string(number)) {}

        std::string text;
    };

    // The switches that travel with a cloud save.
    struct BaseCloudData {
        static void describe(Fields<BaseCloudData>& f);

        bool AutoGpgGameCentreLogin = false;
        bool Bgm = false;
        bool Sfx = false;
        bool Vibration = false;
        bool Language = false;
        int GrahpicQualityLevel = 0;
    };

    static bool hasKey(const Key& key);
    static int getInt(const Key& key, int defaultValue = 0);
    static bool getBool(const Key& key, bool defaultValue = false) { return getInt(key, defaultValue) == 1; }
    static float getFloat(const Key& key, float defaultValue = 0);
    static std::string getString(const Key& key, std::string defaultValue = {});
    static Vec3 getVector3(const Key& key);

    static void setInt(const Key& key, int value);
    static void setBool(const Key& key, bool value) { setInt(key, value); }
    static void setFloat(const Key& key, float value);
    static void setString(const Key& key, std::string value);
    static void setVector3(const Key& key, Vec3 value);
    // False, with nothing changed, at the maximum.
    static bool incInt(const Key& key, int max);

    virtual std::string getCloudData(std::string iv, std::string key, bool isPrettyPrint = false);
    // False, with nothing changed, when the text cannot be read.
    virtual bool setCloudData(std::string_view text, std::string iv, std::string key);

protected:
    static void getCloudData(BaseCloudData& data);
    static void setCloudData(const BaseCloudData& data);
};

} // namespace Zelnor
