/*
 * Builds, copies, spends and wears the items a player owns. A fresh item draws its uuid, short
 * code and creation tick in the default constructor, while a copy takes these over by assignment,
 * after which copyAllButCode puts the short code back. Assertions guard the numbers given to the
 * full constructor and to the checks on count and durability.
 */
#include "zelnor/store/LocalItem.h"

#include "zelnor/system/SystemHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

// The strings name the fields in the saved record, so a changed one no longer matches what is
// already stored.
void LocalItem::describe(Fields<LocalItem>& f) {
    f("m_uuid", &LocalItem::m_uuid)("m_uuid4", &LocalItem::m_uuid4)("m_createTick", &LocalItem::m_createTick);
    f("m_id", &LocalItem::m_id)("m_type", &LocalItem::m_type)("m_count", &LocalItem::m_count);
    f("m_level", &LocalItem::m_level)("m_grade", &LocalItem::m_grade)("m_expireTick", &LocalItem::m_expireTick);
    f("m_curDurability", &LocalItem::m_curDurability)("m_maxDurability", &LocalItem::m_maxDurability);
}

LocalItem::LocalItem()
    : m_uuid(SystemHelper::getNewUuid()), m_uuid4(SystemHelper::getNewUuid2(4, false)),
      m_createTick(DateTime::now().ticks()) {}

LocalItem::LocalItem(int id, Type type, std::int64_t count, int level, int durability, IntKey grade) : LocalItem() {
    Logx::assertTrue(id > 0, "invalid item id {0}", id);
    Logx::assertTrue(count >= 0, "invalid count {0}", count);
    Logx::assertTrue(level >= 0, "invalid level {0}", level);
    Logx::assertTrue(durability >= 0, "invalid durability {0}", durability);
    set(id, type, count, level, durability, grade);
}

// Takes over the uuid and the short code as well, since the default constructor does not run here.
LocalItem::LocalItem(const LocalItem& item) {
    *this = item;
    m_expireTick = 0;
}

void LocalItem::set(int id, Type type, std::int64_t count, int level, int durability, int grade) {
    m_id = id;
    m_type = type;
    m_count = count;
    m_level = level;
    m_grade = grade;
    m_curDurability = m_maxDurability = durability;
}

void LocalItem::copyAllButCode(const LocalItem& item) {
    // Set aside first, because the assignment overwrites every field; the uuid does become that of
    // the source.
    std::string code = std::move(m_uuid4);
    *this = item;
    m_uuid4 = std::move(code);
}

bool LocalItem::isEnough(std::int64_t count) const {
    Logx::assertTrue(count >= 0, "invalid count {0}", count);
    return m_count >= count;
}

bool LocalItem::use(std::int64_t count) {
    if (!isEnough(count))
        return false;
    m_count -= count;
    return true;
}

bool LocalItem::isExpired() const {
    return m_expireTick != 0 && !TimeHelper::isCoolTime(m_expireTick);
}

void LocalItem::setCurDurability(int durability) {
    Logx::assertTrue(durability >= 0, "Invalid cur durability {0}", durability);
    m_curDurability = durability;
}

// 30 of 40 gives 75, and 50 of 40 gives 125, as there is no cap; a maximum of 0 gives 0 instead of
// a division by zero.
float LocalItem::getDurabilityPercent() const {
    return m_maxDurability == 0 ? 0 : static_cast<float>(m_curDurability) / static_cast<float>(m_maxDurability) * 100;
}

} // namespace Zelnor
