#pragma once

#include "zelnor/settings/BaseAdSettings.h"

#include <set>

namespace Zelnor {

NAMED_ENUM(eAdResult, Exhausted, InternetNotRechable, Closed, Rewarded, Fail, Stop);

// Hears of each result of a show. A Fail is a failed load, unless `isDisplayFailure`.
using AdResultCallback = std::function<void(eAdResult result, bool isDisplayFailure)>;

// All that happened in one show.
class AdResults {
public:
    explicit AdResults(eAdFormat adFormat = {}) : m_adFormat(adFormat) {}

    eAdFormat adFormat() const { return m_adFormat; }
    void add(eAdResult result) { m_results.insert(result); }
    bool isEmpty() const { return m_results.empty(); }
    bool isContain(eAdResult result) const { return m_results.contains(result); }
    bool isSuccess() const { return isContain(eAdResult::Closed); }

private:
    std::set<eAdResult> m_results;
    eAdFormat m_adFormat;
};

// Collects the results of the running show until one closes it.
class AdShowReceiver {
public:
    bool isShowing() const { return m_isShowing; }
    bool isClosed() const { return m_isClosed; }

    void beginShow(eAdFormat format) {
        m_isShowing = true;
        m_isClosed = false;
        m_adResults = AdResults(format);
    }
    void setResult(eAdResult result, bool isDisplayFailure) {
        m_adResults.add(result);
        m_isClosed |= result <= eAdResult::Closed || isDisplayFailure;
    }
    AdResults endShow() {
        m_isShowing = false;
        return m_adResults;
    }

private:
    bool m_isShowing = false;
    bool m_isClosed = false;
    AdResults m_adResults;
};

} // namespace Zelnor
