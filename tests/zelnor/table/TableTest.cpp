/*
 * Writes small tab-separated tables as assets, loads them through a table helper and checks the
 * parsed rows or the error. Every load goes in under table id 1, so a later load replaces what
 * getTable and getRow return for it. Broken text and a misfitting key pair are expected as an
 * AssetError whose message contains a given part.
 */
#include "support/EngineTest.h"
#include "zelnor/table/TableHelper.h"

namespace Zelnor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct UnitRow : TableRow {
    void parse(TableCells& cells) override {
        TableRow::parse(cells);
        // Cells are taken in column order, not by header name: the first test's header holds only
        // id and x, yet all four columns are read.
        cells.read(speed, drops);
        name = cells.toString(true);
    }

    float speed = 0;
    std::vector<int> drops;
    std::string name;
};

struct Tables : TableHelper<Tables> {};

struct TableTest : Testing::EngineTest {
    std::shared_ptr<const Table<UnitRow>> load(std::string_view text, const Crypto& crypto = {}) {
        writeAsset("Table/Unit.tsv", text);
        Tables::instance().initialize(crypto);
        Tables::instance().loadTable<Table<UnitRow>>(1, "Table/Unit", crypto);
        return Tables::instance().getTable<Table<UnitRow>>(1);
    }
    void expectRefused(std::string_view text, const char* error, const Crypto& crypto = {}) {
        EXPECT_THAT([&] { load(text, crypto); }, testing::ThrowsMessage<AssetError>(HasSubstr(error)));
    }

    const std::string header = "id\tspeed\tdrops\tname\n";
};

TEST_F(TableTest, ReadsRowsInLineOrderWithAnyLineEnd) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const auto table = load(fmt::format("id\tx{0}3\t0.53\t1,2\ta\\nb{0}5{0}1\t-1.239\t0\t{0}", end));
        EXPECT_THAT(table->getIds(), ElementsAre(3, 1));
        const auto row = Tables::instance().getRow<UnitRow>(1, 3);
        EXPECT_EQ(std::tie(row->speed, row->drops, row->name), std::tuple(0.53f, std::vector{1, 2}, "a\nb"));
        EXPECT_EQ(table->getLastRow()->speed, -1.23f);
        EXPECT_EQ(table->getLastRow()->line(), 4);
    }
    const auto mixed = load("id\tx\r\n3\t1\t1\ta\n1\t1\t2\tb\r4\t1\t3\tc\r\n");
    EXPECT_THAT(mixed->getIds(), ElementsAre(3, 1, 4)) << "line ends mixed in one file";
    EXPECT_EQ(mixed->getRow(3)->name, "a");
    EXPECT_THROW(Tables::instance().getTable(2), std::out_of_range);
}

TEST_F(TableTest, FaultsNameTheirPlace) {
    // One empty element empties the whole list and logs a failure, while the row itself stays.
    // Columns count from 0 and lines from 1.
    EXPECT_TRUE(load(header + "7\t1\t1,,3\tx")->getRow(7)->drops.empty());
    EXPECT_THAT(takeFailures(),
                ElementsAre(HasSubstr("id 7, value : 1,,3, column 2, Table/Unit.tsv:2: column \"drops\"")));
    expectRefused(header + "7\t1\t1", "Unit.tsv:2: column \"name\" is missing");
    expectRefused(header + "7\t1\t1\ta\n7\t1\t1\tb", "Unit.tsv:3: id 7 is already on line 2");
}

TEST_F(TableTest, TheKeyPairMustFit) {
    const Crypto pair{"EREREREREREREREREREREQ==", "IiIiIiIiIiIiIiIiIiIiIg=="};
    const std::string text = header + "7\t1\t1\ta";
    EXPECT_EQ(load(pair.encode(text), pair)->rowCount(), 1);
    EXPECT_EQ(load(header)->rowCount(), 0);
    expectRefused(text, "key pair", pair);
    expectRefused(pair.encode(text), "key pair");
    expectRefused(pair.encode(text), "key pair", {pair.key, pair.iv});
    // Only the text that the baking wrote: not one whose last character differs in a bit that no byte uses.
    std::string changed = pair.encode(text);
    // The last character before the padding has spare low bits in Base64, so adding one leaves the
    // decoded bytes unchanged.
    changed[changed.find_first_of('=') - 1] += 1;
    expectRefused(changed, "key pair", pair);
}

} // namespace
} // namespace Zelnor
