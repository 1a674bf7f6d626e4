#pragma once

#include "content-check/Rule.h"

// The tables as they are written, for rules about the text and for rules that treat many columns alike.
namespace ContentCheck {

// A table's lines, each cut into cells. Line 1, the header, comes first.
using Sheet = std::vector<std::vector<std::string>>;

struct Cell {
    // The comma-separated integers; 0 for whatever is not one.
    std::vector<int> numbers() const;
    int number() const { return numbers().front(); }

    Place place;
    std::string column;
    std::string text;
};

std::vector<eTable> allTables();
std::string readText(eTable key);
const Sheet& sheet(eTable key);

// Every cell of some columns, named as in the headers and apart by blanks. "Hero.skillId" is one table's column and
// "skillId" that of every table that has it. "effectId" also stands for effectId1, effectId2 and so on.
// A name that fits no header is a breach.
std::vector<Cell> cells(std::string_view columns);
bool isColumn(std::string_view column);

} // namespace ContentCheck
