/*
 * Runs the callbacks of one current case: setCase ends the old one and begins the new, and update
 * drives whichever is current. Callbacks run while a local shared_ptr holds their case, so one may
 * call setCase or Dispose without destroying itself.
 */
#include "zelnor/common/StateFunction.h"

#include "zelnor/common/Logx.h"

#include <utility>

namespace Zelnor {

void StateFunction::Dispose() {
    // A running case is dropped without a call to its end.
    m_cases.clear();
    m_curCase = nullptr;
    m_curType = -1;
}

void StateFunction::update(float dt) {
    if (const auto running = m_curCase; running && running->update)
        running->update(dt);
}

void StateFunction::addCase(IntKey type, StateFunctionCase stateFunctionCase) {
    // emplace leaves an existing case untouched, so a duplicate is reported and discarded.
    if (!m_cases.emplace(type, std::make_shared<StateFunctionCase>(std::move(stateFunctionCase))).second)
        Logx::error("Failed addCase(), {0} type is already exist", type.value);
}

void StateFunction::setCase(IntKey type, const Args& args) {
    Logx::assertTrue(type >= 0);
    if (const auto ending = std::exchange(m_curCase, nullptr); ending && ending->end)
        ending->end();
    // An unknown type is stored too, though no case runs then.
    m_curType = type;
    if (!m_cases.contains(type))
        return Logx::error("Failed setCase(), {0} type is not found", type.value);
    m_curCase = m_cases.at(type);
    if (const auto beginning = m_curCase; beginning->begin)
        beginning->begin(args);
}

} // namespace Zelnor
