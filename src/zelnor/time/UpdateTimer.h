#pragma once

namespace Zelnor {

// An interval that is polled from a per-frame update. It fires at most once a call and drops the excess.
class UpdateTimer {
public:
    void initialize(float updateTime, bool immediately = false) {
        m_isUpdateOne = false;
        m_updateTime = updateTime;
        m_elapsedTime = immediately ? updateTime : 0;
    }

    bool update(float dt) {
        m_elapsedTime += dt;
        const bool isDue = m_elapsedTime >= m_updateTime;
        if (isDue)
            m_elapsedTime = 0;
        return isDue;
    }
    // Fires once until the next initialize.
    bool updateOne(float dt) {
        if (m_isUpdateOne)
            return false;
        m_isUpdateOne = update(dt);
        return m_isUpdateOne;
    }

    void setImmediatelyUpdateStatus() { m_elapsedTime = m_updateTime; }
    void clearElapsedTime() { m_elapsedTime = 0; }
    void setUpdateTime(float updateTime) { m_updateTime = updateTime; }

private:
    float m_updateTime = 0;
    float m_elapsedTime = 0;
    bool m_isUpdateOne = false;
};

} // namespace Zelnor
