#include "ingame/core/CellsByCountries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Fills every cell and country with a value that names both, so a misplaced copy shows.
template <typename Table>
void fill(Table& t, std::size_t cells, std::size_t countries) {
    for (std::size_t c = 0; c < cells; ++c) {
        for (std::size_t k = 0; k < countries; ++k) t[c][k] = static_cast<int>(c * 1000 + k);
    }
}

template <typename Table>
void expectFilled(const Table& t, std::size_t cells, std::size_t countries) {
    for (std::size_t c = 0; c < cells; ++c) {
        ASSERT_EQ(t[c].size(), countries);
        for (std::size_t k = 0; k < countries; ++k) ASSERT_EQ(t[c][k], static_cast<int>(c * 1000 + k));
    }
}

// A pattern of seen cells that differs between neighbouring cells and countries and crosses the
// boundaries of the words a strip is kept in.
bool patternSeen(std::size_t cell, std::size_t country) {
    return (cell * 7 + country * 3) % 5 < 2;
}

void fillSight(SeenCellsByCountries& t, std::size_t cells, std::size_t countries) {
    for (std::size_t c = 0; c < cells; ++c) {
        for (std::size_t k = 0; k < countries; ++k) t[c][k] = patternSeen(c, k) ? 1 : 0;
    }
}

void expectSight(const SeenCellsByCountries& t, std::size_t cells, std::size_t countries) {
    for (std::size_t c = 0; c < cells; ++c) {
        ASSERT_EQ(t[c].size(), countries);
        for (std::size_t k = 0; k < countries; ++k) {
            const int want = patternSeen(c, k) ? 1 : 0;
            ASSERT_EQ(t[c][k], want) << "cell " << c << " country " << k;
            ASSERT_EQ(t.ofCountry(k)[c], want) << "cell " << c << " country " << k;
            ASSERT_EQ(t.seen(k, c), want) << "cell " << c << " country " << k;
        }
    }
}

}  // namespace

TEST(CellsByCountries, CountriesAddedLaterKeepEveryValueAndStartAtZero) {
    SeenCellsByCountries sight;
    CountryRowsByCell<int> rows;
    constexpr std::size_t cells = 130;
    sight.resetCells(cells);
    rows.resetCells(5);
    for (int k = 0; k < 20; ++k) {
        sight.addCountry();
        rows.addCountry();
    }
    fillSight(sight, cells, 20);
    fill(rows, 5, 20);
    const SeenCellsByCountries::Strip stripOf3 = sight.ofCountry(3);
    // Growth far past any reserve: the strips already made stay where they are.
    for (int k = 0; k < 1000; ++k) sight.addCountry();
    for (int k = 0; k < 30; ++k) rows.addCountry();
    EXPECT_TRUE(sight.ofCountry(3) == stripOf3);
    for (std::size_t c = 0; c < cells; ++c) {
        for (std::size_t k = 20; k < 1020; ++k) ASSERT_EQ(sight[c][k], 0);
    }
    for (std::size_t c = 0; c < 5; ++c) {
        for (std::size_t k = 20; k < 50; ++k) EXPECT_EQ(rows[c][k], 0);
        for (std::size_t k = 20; k < 50; ++k) rows[c][k] = static_cast<int>(c * 1000 + k);
    }
    fillSight(sight, cells, 1020);
    expectSight(sight, cells, 1020);
    expectFilled(rows, 5, 50);
}

TEST(CellsByCountries, ACountryThatHasSeenNothingCostsNothing) {
    SeenCellsByCountries sight;
    sight.resetCells(40);
    for (int k = 0; k < 1000; ++k) sight.addCountry();
    EXPECT_EQ(sight.stripsMade(), 0u);
    // Reading makes nothing, nor does unseeing a cell never seen.
    const SeenCellsByCountries& table = sight;
    EXPECT_EQ(table[39][999], 0);
    EXPECT_EQ(sight[39][999], 0);
    EXPECT_EQ(sight.ofCountry(500)[0], 0);
    EXPECT_FALSE(sight.ofCountry(500) == nullptr);
    sight[3][10] = 0;
    sight.set(11, 3, false);
    EXPECT_EQ(sight.stripsMade(), 0u);
    // The first cell seen makes the country's strip, and only its own.
    sight.mark(700, 39);
    sight[0][12] = 1;
    EXPECT_EQ(sight.stripsMade(), 2u);
    EXPECT_EQ(table[39][700], 1);
    EXPECT_EQ(table[38][700], 0);
    EXPECT_EQ(table[39][699], 0);
    EXPECT_EQ(table[0][12], 1);
    sight.set(700, 39, false);
    EXPECT_EQ(table[39][700], 0);
}

TEST(CellsByCountries, ACountryPackedOutOfTheGameCostsOnlyTheRunsItSawAndReadsTheSame) {
    SeenCellsByCountries sight;
    constexpr std::size_t cells = 40000;
    sight.resetCells(cells);
    for (int k = 0; k < 3; ++k) sight.addCountry();
    // Country 1 saw a patch of three columns of the map and a lone cell at each end.
    std::vector<std::size_t> seen{0, cells - 1};
    for (std::size_t column = 10; column < 13; ++column) {
        for (std::size_t row = 50; row < 60; ++row) seen.push_back(column * 200 + row);
    }
    for (std::size_t c : seen) sight.mark(1, c);
    sight.mark(0, 7);
    sight.mark(2, 7);
    const std::size_t whole = sight.bytes();
    sight.pack(1);
    EXPECT_TRUE(sight.isPacked(1));
    EXPECT_EQ(sight.stripsMade(), 2u);
    // Its strip is gone: five runs are left, a few bytes against the strip's five thousand.
    EXPECT_LT(sight.bytes(), whole - cells / 8 + 100);
    // Every read answers as before, through the rows and through the country.
    const SeenCellsByCountries& table = sight;
    auto expectSeenAsMarked = [&] {
        for (std::size_t c = 0; c < cells; ++c) {
            const int want = std::find(seen.begin(), seen.end(), c) != seen.end() ? 1 : 0;
            ASSERT_EQ(table[c][1], want) << "cell " << c;
            ASSERT_EQ(table[c][0], c == 7 ? 1 : 0) << "cell " << c;
            ASSERT_EQ(table[c][2], c == 7 ? 1 : 0) << "cell " << c;
        }
    };
    expectSeenAsMarked();
    EXPECT_TRUE(sight.isPacked(1));
    // Wanted whole, it is a strip again with the same cells; changed, too.
    EXPECT_EQ(table.ofCountry(1)[10 * 200 + 55], 1);
    EXPECT_FALSE(sight.isPacked(1));
    EXPECT_EQ(sight.stripsMade(), 3u);
    expectSeenAsMarked();
    sight.pack(1);
    sight.set(1, 11 * 200 + 55, false);
    seen.erase(std::find(seen.begin(), seen.end(), 11 * 200 + 55));
    EXPECT_FALSE(sight.isPacked(1));
    expectSeenAsMarked();
    // A country that saw nothing packs to nothing.
    sight.addCountry();
    sight.pack(3);
    EXPECT_FALSE(sight.isPacked(3));
    EXPECT_EQ(table[5][3], 0);
}

// Kept answers that hold while sight only grows tell a loss by the count: every way sight can be
// lost counts, and nothing else does.
TEST(CellsByCountries, SightLostIsCountedAndSightGainedOrPackedIsNot) {
    struct Case {
        const char* name;
        void (*change)(SeenCellsByCountries&);
        bool lost;
    };
    const Case cases[] = {
        {"a cell marked", [](SeenCellsByCountries& t) { t.mark(0, 69); }, false},
        {"a seen cell set seen", [](SeenCellsByCountries& t) { t[5][0] = 1; }, false},
        {"an unseen cell set unseen", [](SeenCellsByCountries& t) { t[6][0] = 0; }, false},
        {"a cell of a country that saw nothing set unseen", [](SeenCellsByCountries& t) { t[5][2] = 0; },
         false},
        {"packed and read whole",
         [](SeenCellsByCountries& t) {
             t.pack(0);
             (void)t.ofCountry(0);
         },
         false},
        {"a seen cell set unseen", [](SeenCellsByCountries& t) { t[5][0] = 0; }, true},
        {"a seen cell of a packed country set unseen",
         [](SeenCellsByCountries& t) {
             t.pack(0);
             t.set(0, 5, false);
         },
         true},
        {"the countries cleared", [](SeenCellsByCountries& t) { t.clearCountries(); }, true},
        {"the cells reset", [](SeenCellsByCountries& t) { t.resetCells(70); }, true},
    };
    for (const Case& c : cases) {
        SeenCellsByCountries sight;
        sight.resetCells(70);
        for (int k = 0; k < 3; ++k) sight.addCountry();
        sight.mark(0, 5);
        sight.mark(1, 6);
        const std::uint64_t before = sight.losses();
        c.change(sight);
        EXPECT_EQ(sight.losses() != before, c.lost) << c.name;
    }
}

TEST(CellsByCountries, RowsWalkTheCellsInOrder) {
    SeenCellsByCountries sight;
    CountryRowsByCell<int> rows;
    sight.resetCells(70);
    rows.resetCells(4);
    for (int k = 0; k < 3; ++k) {
        sight.addCountry();
        rows.addCountry();
    }
    fillSight(sight, 70, 3);
    fill(rows, 4, 3);
    const std::vector<int> want{2000, 2001, 2002};
    EXPECT_EQ(std::vector<int>(rows[2].begin(), rows[2].end()), want);
    std::size_t cells = 0;
    for (const auto& row : rows) {
        EXPECT_EQ(row[0], static_cast<int>(cells * 1000));
        ++cells;
    }
    EXPECT_EQ(cells, 4u);
    cells = 0;
    for (const auto row : std::as_const(sight)) {
        EXPECT_EQ(row[1], patternSeen(cells, 1) ? 1 : 0);
        ++cells;
    }
    EXPECT_EQ(cells, 70u);
    // Rows of the table itself set what they are given.
    for (auto row : sight) row[2] = 1;
    for (std::size_t c = 0; c < 70; ++c) EXPECT_EQ(sight.seen(2, c), 1);
}

TEST(CellsByCountries, ANewGameStartsWithNoCountriesAndZeros) {
    SeenCellsByCountries sight;
    CountryRowsByCell<int> rows;
    sight.resetCells(3);
    rows.resetCells(3);
    for (int k = 0; k < 20; ++k) {
        sight.addCountry();
        rows.addCountry();
    }
    fillSight(sight, 3, 20);
    fill(rows, 3, 20);
    sight.clearCountries();
    rows.clearCountries();
    EXPECT_TRUE(sight[1].empty());
    EXPECT_TRUE(rows[1].empty());
    EXPECT_EQ(sight.stripsMade(), 0u);
    sight.addCountry();
    rows.addCountry();
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(sight[c][0], 0);
        EXPECT_EQ(rows[c][0], 0);
    }
    // What a game holds goes at the next clear, however few countries it had.
    rows[2][0] = 5;
    rows.clearCountries();
    EXPECT_EQ(rows.entries(), 0u);
    rows[1][3] = 2;  // a value taken before any country is added
    rows.clearCountries();
    EXPECT_EQ(rows.entries(), 0u);
    // A grid of another size reads zero everywhere, past the old grid too.
    sight.resetCells(200);
    sight.addCountry();
    EXPECT_EQ(sight.ofCountry(0)[199], 0);
    sight.mark(0, 199);
    EXPECT_EQ(sight[199][0], 1);
}

TEST(CellsByCountries, RowsHoldEntriesOnlyForCountriesWithAValue) {
    CountryRowsByCell<double> rows;
    rows.resetCells(4);
    for (int k = 0; k < 1000; ++k) rows.addCountry();
    // A thousand countries with nothing anywhere cost nothing, and reading one makes nothing.
    EXPECT_EQ(rows.entries(), 0u);
    const auto& table = rows;
    EXPECT_EQ(table[2][999], 0);
    EXPECT_EQ(table[2].size(), 1000u);
    EXPECT_EQ(rows.entries(), 0u);
    // Values land in country order, whatever order they come in; the rest still read zero.
    rows[2][700] = 7;
    rows[2][30] = 3;
    rows[2][500] += 5;
    rows[1][999] = 9;
    EXPECT_EQ(rows.entries(), 4u);
    std::vector<std::size_t> held;
    for (const auto& e : table[2].entries()) held.push_back(e.country);
    EXPECT_EQ(held, (std::vector<std::size_t>{30, 500, 700}));
    EXPECT_EQ(std::vector<double>(table[2].begin(), table[2].end()), (std::vector<double>{3, 5, 7}));
    EXPECT_EQ(table[2][500], 5);
    EXPECT_EQ(table[2][501], 0);
    EXPECT_EQ(table[1][999], 9);
    // Countries added later find every value where it was; a cleared row holds nothing.
    for (int k = 0; k < 500; ++k) rows.addCountry();
    EXPECT_EQ(table[2][700], 7);
    EXPECT_EQ(table[1].size(), 1500u);
    rows[2].clear();
    EXPECT_EQ(table[2][700], 0);
    EXPECT_EQ(rows.entries(), 1u);
}

// A row keeps its first entries in itself and moves them to a block of their own as it grows:
// every value stays where it was, in country order, through the growth, a clear and a move. Rows
// of one line and of two (which hold more in themselves) alike.
template <typename Rows>
class RowsOfEverySize : public ::testing::Test {};
using RowSizes = ::testing::Types<CountryRowsByCell<int>, CountryRowsByCell<int, 128>>;
TYPED_TEST_SUITE(RowsOfEverySize, RowSizes);

TYPED_TEST(RowsOfEverySize, ARowGrowingPastItsFirstEntriesKeepsEveryValue) {
    using Rows = TypeParam;
    Rows rows;
    rows.resetCells(3);
    for (int k = 0; k < 50; ++k) rows.addCountry();
    const auto& table = rows;
    const auto check = [&](const std::vector<std::size_t>& given, const char* when) {
        std::vector<std::size_t> want = given;
        std::sort(want.begin(), want.end());
        std::vector<std::size_t> held;
        for (const auto& e : table[1].entries()) held.push_back(e.country);
        EXPECT_EQ(held, want) << when;
        for (std::size_t c = 0; c < 50; ++c) {
            const bool has = std::find(given.begin(), given.end(), c) != given.end();
            EXPECT_EQ(table[1][c], has ? static_cast<int>(c) * 10 + 1 : 0) << when << ", country " << c;
            EXPECT_EQ(table[0][c], 0);
            EXPECT_EQ(table[2][c], 0);
        }
    };
    for (int round = 0; round < 2; ++round) {
        std::vector<std::size_t> given;
        // Every country once, in an order that lands entries at the front, the back and between.
        for (std::size_t k = 0; k < 50; ++k) {
            const std::size_t c = (k * 17 + 5) % 50;
            rows[1][c] = static_cast<int>(c) * 10 + 1;
            given.push_back(c);
            check(given, round == 0 ? "growing" : "growing again after a clear");
        }
        rows[1].clear();
        check({}, "cleared");
    }
    // Moved rows carry their entries, whether held in the row (full or not) or in a block.
    constexpr std::size_t inRow = Rows::Row::entriesInRow();
    for (const std::size_t n : {std::size_t{1}, inRow - 1, inRow, inRow + 1, std::size_t{24}}) {
        typename Rows::Shared countries{50};
        typename Rows::Row row(&countries);
        for (std::size_t c = 0; c < n; ++c) row[c * 2] = static_cast<int>(c) + 100;
        typename Rows::Row moved(std::move(row));
        typename Rows::Row assigned(&countries);
        assigned[49] = 5;
        assigned = std::move(moved);
        EXPECT_EQ(assigned.entries().size(), n);
        for (std::size_t c = 0; c < n; ++c)
            EXPECT_EQ(std::as_const(assigned)[c * 2], static_cast<int>(c) + 100);
        EXPECT_EQ(std::as_const(assigned)[49], 0) << "the assigned row's own entry is gone";
        assigned[1] = 7;
        EXPECT_EQ(std::as_const(assigned)[1], 7);
        EXPECT_EQ(assigned.entries().size(), n + 1);
    }
}
