/*
 * Plain records that pair an id with one or two numbers, all zero until set.
 */
#pragma once

#include "zelnor/value/Decimal.h"

#include <vector>

// An id with its numbers, as tables list them.
namespace Zelnor {

struct IdValue {
    int id = 0;
    int value = 0;
};

struct IdValuef {
    int id = 0;
    float value = 0;
};

struct IdValue2 {
    int id = 0;
    int value01 = 0;
    int value02 = 0;
};

struct IdValueD2 {
    int id = 0;
    Decimal value01;
    Decimal value02;
};

struct IdValueCount {
    int id = 0;
    int value = 0;
    int count = 0;
};

struct IdCount {
    // Has to be declared, because the other constructors suppress the implicit one.
    IdCount() = default;
    IdCount(int id, int count) : id(id), count(count) {}
    // Accepts a list of any length: {7} gives id 7 and count 0, and entries after the second are
    // ignored.
    explicit IdCount(const std::vector<int>& values)
        : id(values.empty() ? 0 : values[0]), count(values.size() < 2 ? 0 : values[1]) {}

    int id = 0;
    int count = 0;
};

} // namespace Zelnor
