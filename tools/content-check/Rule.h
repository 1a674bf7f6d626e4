#pragma once

#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"

#include <filesystem>

// Defines a rule, which runs once the tables and the settings are loaded:
//     CONTENT_RULE(areasHitAtLeastOnce) {
//         for (const auto& area : rows<AreaAttackSkillRow>())
//             expect(area->effectRepeat() >= 1, area, "effectRepeat is below 1");
//     }
// What a rule throws or logs as an error is a breach too. No rule may count on another having passed.
#define CONTENT_RULE(name)                                                                                             \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool name##IsRegistered = ::ContentCheck::registerRule(name);                        \
    static void name()

namespace ContentCheck {
using namespace Game;
namespace StringHelper = Game::StringHelper;

bool registerRule(void (*rule)());

const ITable& table(eTable key);

// Where a breach is: a row, a whole table, or any file. Line 0 stands for the file as a whole.
struct Place {
    Place(std::string file, int line = 0) : file(std::move(file)), line(line) {}
    Place(eTable key) : Place(table(key).source().file) {}
    template <class R>
    Place(const RowPtr<R>& row) : Place(row->file(), row->line()) {}

    std::string file;
    int line;
};

void report(const Place& place, std::string_view message);

// Reports a breach unless the condition holds, and returns the condition. The format is formatText's.
template <class... Values>
bool expect(bool condition, const Place& place, std::string_view format, const Values&... values) {
    if (!condition)
        report(place, formatText(format, values...));
    return condition;
}

// Runs `action`. What it throws or logs as an error is a breach, at `place` unless it names a place of its own.
void blame(const Place& place, const std::function<void()>& action);

template <class R>
RowList<R> rows(eTable key = R::tableKey) {
    RowList<R> list;
    for (const auto& [id, row] : table(key).getEnumerator())
        list.push_back(std::static_pointer_cast<const R>(row));
    return list;
}

// Null, and nothing logged, when there is no such row.
template <class R>
RowPtr<R> find(IntKey id) {
    const auto* row = table(R::tableKey).getEnumerator().find(id);
    return row ? std::static_pointer_cast<const R>(*row) : nullptr;
}

void expectRow(eTable key, IntKey id);
// The ids are exactly 1..count, in ascending lines.
void expectIdsUpTo(eTable key, int count);

const std::filesystem::path& codeFolder();

} // namespace ContentCheck
