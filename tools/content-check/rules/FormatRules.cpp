/*
 * Checks the form of the tables: line widths, row ids, numbers and enum members. Where the
 * spelling matters the rules read raw text through Cells, and where ids or setting types matter
 * they read loaded rows. A failed expectation is reported and the loop goes on, so a single run
 * lists the bad cells together.
 */
#include "content-check/Cells.h"
#include "game/common/GameHelper.h"
#include "game/table/lobby/AFKTables.h"
#include "zelnor/text/NumberParser.h"

namespace ContentCheck {
namespace {

void expectNumber(const Place& place, std::string_view name, std::string_view text, bool isInteger) {
    if (isInteger)
        expect(parseInteger<int>(text).has_value(), place, "{0} \"{1}\" is not an integer", name, text);
    else
        expect(parseFloat(text).has_value(), place, "{0} \"{1}\" is not a number", name, text);
}

template <class R>
void expectSettingValues(std::initializer_list<typename R::eType> fractional) {
    for (const auto& row : rows<R>()) {
        const auto type = static_cast<typename R::eType>(row->id());
        // The row's id is its setting type. A type that is not listed as fractional must hold a
        // single integer, while a listed one may hold several numbers: "0.5,1.5" passes only for a
        // listed type.
        if (std::ranges::count(fractional, type) == 0)
            expectNumber(row, enumName(type), row->value(), true);
        else
            for (const std::string_view piece : split(row->value(), ','))
                expectNumber(row, enumName(type), piece, false);
    }
}

} // namespace

CONTENT_RULE(everyLineIsARowWithTheColumnsThatAreRead) {
    for (const eTable key : allTables()) {
        const TableSource& source = table(key).source();
        const std::size_t columns = source.columnNames.size();
        // sheet cuts lines at the line feed alone, so a carriage return would stick to the last
        // cell of its line.
        expect(readText(key).find('\r') == std::string::npos, key, "lines end in LF only");
        // Of the string table's languages only one is read.
        if (key != eTable::String && table(key).rowCount() > 0)
            expect(columns == source.columnsRead, {source.file, 1}, "the header has {0} columns, the game reads {1}",
                   columns, source.columnsRead);
        for (int line = 0; const auto& texts : sheet(key))
            expect(texts.size() == columns, {source.file, ++line}, "{0} cells under a header of {1}", texts.size(),
                   columns);
        // Cell::numbers gives 0 for whatever is not an integer, so a row 0 would be found by cells
        // that name no row.
        for (const auto& row : rows<TableRow>(key))
            expect(row->id() >= 1, row, "ids start at 1");
    }
}

// Stats and settings are kept as text, so loading finds no fault in them.
CONTENT_RULE(statsAreNumbersOfTheirKind) {
    for (const eStat stat : enumValues<eStat>()) {
        std::string column = enumName(stat);
        // Stat columns are named like the enum member but with a small first letter.
        column[0] = static_cast<char>(std::tolower(column[0]));
        // Not every stat needs a column, and cells would report a name that fits no header as a
        // breach.
        if (isColumn(column))
            for (const Cell& cell : cells(column))
                expectNumber(cell.place, column, cell.text,
                             GameHelper::getStatValueType(stat) == LocalValue::eValue::Int);
    }
    // A cell holds a list of radii, so its pieces are checked one by one; the whole text would not
    // parse as a number.
    for (const Cell& cell : cells("AreaAttackSkill.radii"))
        for (const std::string_view radius : split(cell.text, ','))
            expectNumber(cell.place, cell.column, radius, false);
    for (const Cell& cell : cells("Card.value EquipmentGrade.value"))
        expectNumber(cell.place, cell.column, cell.text, false);
}

CONTENT_RULE(settingsAreNumbersOfTheirKind) {
    using enum GameSettingRow::eType;
    // The lists name the settings that may have fractions. The other rows of these tables must be
    // integers, so a new fractional setting has to be added here.
    expectSettingValues<GameSettingRow>({ChainAttackSkillInterval, TowerHealthWarningPercentage, AdGetMineralCoolTime});
    expectSettingValues<ShopSettingRow>({ShopSettingRow::eType::GeneralShopItemPriceMultiplierMinMax});
    expectSettingValues<AFKSettingRow>({AFKSettingRow::eType::RespiteTime});
}

CONTENT_RULE(enumCellsHoldMembers) {
    // The columns are patterns for cells, so "grade" covers that column in whichever tables have
    // it. "Sound.type" is tied to its table because other tables may use a plain "type" for
    // another enum, and the digits in "conditionValue01" keep similarly numbered columns out.
    const std::pair<const EnumInfo&, std::string_view> enums[] = {
        {enumInfo<eAdditionalMissionReward>(), "rewardType"},
        {enumInfo<eAttackType>(), "attackType"},
        {enumInfo<eBuffTarget>(), "buffTargetType"},
        {enumInfo<eCardType>(), "cardType"},
        {enumInfo<eGrade>(), "grade"},
        {enumInfo<eItem>(), "mainType"},
        {enumInfo<eMission>(), "missionType"},
        {enumInfo<eMonsterType>(), "monsterType"},
        {enumInfo<eOrderType>(), "orderType"},
        {enumInfo<ePackageShopUnlockType>(), "unlockType"},
        {enumInfo<eSkillAttackType>(), "skillAttackType"},
        {enumInfo<eSkillEffectActiveType>(), "skillEffectActiveType"},
        {enumInfo<eSkillScreenEffect>(), "screenEffect"},
        {enumInfo<eSound>(), "Sound.type"},
        {enumInfo<eStageDifficulty>(), "difficulty conditionValue01"},
        {enumInfo<eStat>(), "stat"},
        {enumInfo<eStatEffectMainObjectType>(), "mainObjectType"},
        {enumInfo<eStatEffectSubObjectType>(), "subObjectType"},
        {enumInfo<eStatEffectValueType>(), "valueType"},
        {enumInfo<eTutorialActiveCondition>(), "activeConditionType"},
    };
    for (const auto& [info, columns] : enums)
        for (const Cell& cell : cells(columns))
            expect(info.find(cell.number()), cell.place, "{0} {1} is not an {2}", cell.column, cell.text, info.name());
}

} // namespace ContentCheck
