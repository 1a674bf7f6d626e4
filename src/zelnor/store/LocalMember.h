/*
 * Gives saved records a table id and a uuid, and keeps lists of them. A new record needs
 * initialize before it is added, because addMember compares ids and both numbers are 0 until then.
 * LocalMembers checks uniqueness only while adding; searches go by index or predicate and answer
 * null or -1 when nothing fits, and serialize and deserialize on the list are passed on to each
 * member.
 */
#pragma once

#include "engine/reflect/Fields.h"

#include <algorithm>

namespace Zelnor {
using namespace Engine;

// A saved record that stands for a table row and has an id of its own besides.
class LocalMember {
public:
    static void describe(Fields<LocalMember>& f) { f("m_id", &LocalMember::m_id)("m_uuid", &LocalMember::m_uuid); }

    virtual ~LocalMember() = default;

    int id() const { return m_id; }
    std::int64_t uuid() const { return m_uuid; }

    // Draws the uuid from the store.
    virtual void initialize(int id);
    // Keeps the uuid. No list is asked, so the caller makes sure that the id is free in the
    // LocalMembers that holds this one.
    void changeId(int id) { m_id = id; }
    virtual void serialize() {}
    virtual void deserialize() {}

private:
    int m_id = 0;
    std::int64_t m_uuid = 0;
};

// Members that are unique by id, in the order they were added. Lookups answer null when there is no match.
template <class T>
class LocalMembers {
public:
    using Member = std::shared_ptr<T>;

    static void describe(Fields<LocalMembers>& f) { f("m_members", &LocalMembers::m_members); }

    int memberCount() const { return static_cast<int>(m_members.size()); }
    const std::vector<Member>& getMemberEnumerator() const { return m_members; }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    // The member must not be null. On a taken id the list stays as it is.
    bool addMember(Member member) {
        if (isExistMember(member->id()))
            return false;
        m_members.push_back(std::move(member));
        return true;
    }

    bool isExistMember(int id) const { return findMemberIndex(id) >= 0; }
    // The argument's type picks the search: an int is taken for the table id, a std::int64_t for
    // the uuid.
    Member findMember(int id) const { return getMember(findMemberIndex(id)); }
    Member findMember(std::int64_t uuid) const {
        return findMemberLinq([uuid](const T& member) { return member.uuid() == uuid; });
    }
    Member getMember(int index) const { return index >= 0 && index < memberCount() ? m_members[index] : nullptr; }
    Member getFirstMember() const { return getMember(0); }
    Member getLastMember() const { return getMember(memberCount() - 1); }
    int findMemberIndex(int id) const {
        const auto found = std::ranges::find(m_members, id, &T::id);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    template <std::predicate<const T&> Predicate>
    Member findMemberLinq(Predicate isMatch) const {
        const auto found = std::ranges::find_if(m_members, [&](const Member& member) { return isMatch(*member); });
        return found == end() ? nullptr : *found;
    }
    template <std::predicate<const T&> Predicate>
    std::vector<Member> findMembersLinq(Predicate isMatch) const {
        std::vector<Member> matches = m_members;
        std::erase_if(matches, [&](const Member& member) { return !isMatch(*member); });
        return matches;
    }
    template <std::invocable<T&> Callback>
    void forEachMembers(Callback callback) const {
        // Over a copy of the pointers, so the callback may add or remove members, and a removed
        // one lives until the loop ends.
        for (const Member& member : std::vector(m_members))
            std::invoke(callback, *member);
    }

    // An unknown id becomes index -1, which removeMemberAt refuses with false.
    bool removeMember(int id) { return removeMemberAt(findMemberIndex(id)); }
    bool removeMemberAt(int index) {
        if (index < 0 || index >= memberCount())
            return false;
        m_members.erase(m_members.begin() + index);
        return true;
    }
    void clearMembers() { m_members.clear(); }
    void Dispose() { clearMembers(); }

    // The call goes through a member pointer, so a virtual override in the member's own class is
    // the one that runs.
    void serialize() { forEachMembers(&T::serialize); }
    void deserialize() { forEachMembers(&T::deserialize); }

private:
    std::vector<Member> m_members;
};

} // namespace Zelnor
