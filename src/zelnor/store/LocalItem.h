/*
 * Keeps the state of one owned item and the rules for spending, copying and repairing it. Both
 * create and clone build a T with its default constructor and then fill in the LocalItem part, so
 * T has to be default constructible. The uuid tells apart items that have the same table id, but a
 * clone shares it with its source.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/reflect/Fields.h"
#include "zelnor/common/IntKey.h"

namespace Zelnor {
using namespace Engine;

// Something that the player owns a count of.
class LocalItem {
public:
    // The two numbers are compared together: (1, 2) equals neither (1, 3) nor (2, 2).
    struct Type {
        static void describe(Fields<Type>& f) { f("main", &Type::main)("sub", &Type::sub); }

        Type() = default;
        Type(IntKey main, IntKey sub) : main(main), sub(sub) {}

        std::string toString() const { return fmt::format("({}, {})", main, sub); }
        bool operator==(const Type&) const = default;

        int main = 0;
        int sub = 0;
    };

    static void describe(Fields<LocalItem>& f);

    template <class T = LocalItem>
    static std::shared_ptr<T> create(int id, Type type, std::int64_t count, int level, int durability, IntKey grade) {
        // Unlike the public constructor, this way runs no assertions, so the caller checks the
        // values.
        auto item = std::make_shared<T>();
        item->set(id, type, count, level, durability, grade);
        return item;
    }

    LocalItem();
    LocalItem(int id, Type type, std::int64_t count, int level, int durability, IntKey grade);
    // The copy never expires.
    explicit LocalItem(const LocalItem& item);
    virtual ~LocalItem() = default;

    // The same in everything but the short code.
    template <class T = LocalItem>
    std::shared_ptr<T> clone() const {
        auto item = std::make_shared<T>();
        item->copyAllButCode(*this);
        return item;
    }

    const std::string& uuid() const { return m_uuid; }
    const std::string& uuid4() const { return m_uuid4; }
    Ticks createTick() const { return m_createTick; }
    int id() const { return m_id; }
    Type type() const { return m_type; }
    // LocalItems matches on the stored id and type, so overriding these two does not change its
    // lookups.
    virtual int getId() const { return m_id; }
    virtual Type getType() const { return m_type; }
    bool isEqual(Type type) const { return m_type == type; }

    std::int64_t count() const { return m_count; }
    // Takes any number, even a negative one, whereas use refuses to take more than is there.
    void setCount(std::int64_t count) { m_count = count; }
    bool isEmpty() const { return m_count == 0; }
    bool isEnough(std::int64_t count) const;
    // All of it or nothing.
    bool use(std::int64_t count);

    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int grade() const { return m_grade; }
    void setGrade(IntKey grade) { m_grade = grade; }
    virtual int maxGrade() const { return 0; }

    // 0 for never.
    Ticks expireTick() const { return m_expireTick; }
    void setExpireTick(Ticks tick) { m_expireTick = tick; }
    bool isExpired() const;

    int curDurability() const { return m_curDurability; }
    void setCurDurability(int durability);
    int maxDurability() const { return m_maxDurability; }
    float getDurabilityPercent() const;
    void repair() { m_curDurability = m_maxDurability; }

private:
    // Copies the uuid and the short code along, so it stays private to the copy constructor and
    // copyAllButCode, which then correct what must differ.
    LocalItem& operator=(const LocalItem&) = default;
    void set(int id, Type type, std::int64_t count, int level, int durability, int grade);
    void copyAllButCode(const LocalItem& item);

    std::string m_uuid;
    std::string m_uuid4;
    Ticks m_createTick = 0;
    int m_id = 0;
    Type m_type;
    std::int64_t m_count = 0;
    int m_level = 0;
    int m_grade = 0;
    Ticks m_expireTick = 0;
    // May exceed the maximum: LocalItems::repair adds to it without a cap, while repair() here
    // sets the two equal.
    int m_curDurability = 0;
    int m_maxDurability = 0;
};

using LocalItemPtr = std::shared_ptr<LocalItem>;

} // namespace Zelnor
