#include "ingame/core/CellsByCountries.h"

#include <gtest/gtest.h>

#include <cstddef>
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

}  // namespace

TEST(CellsByCountries, CountriesAddedLaterKeepEveryValueAndStartAtZero) {
    CellsByCountries<int> sight;
    CountryRowsByCell<int> rows;
    sight.resetCells(5);
    rows.resetCells(5);
    for (int k = 0; k < 20; ++k) {
        sight.addCountry();
        rows.addCountry();
    }
    fill(sight, 5, 20);
    fill(rows, 5, 20);
    for (int k = 0; k < 30; ++k) {
        sight.addCountry();
        rows.addCountry();
    }
    for (std::size_t c = 0; c < 5; ++c) {
        for (std::size_t k = 20; k < 50; ++k) {
            EXPECT_EQ(sight[c][k], 0);
            EXPECT_EQ(rows[c][k], 0);
        }
        for (std::size_t k = 20; k < 50; ++k) {
            sight[c][k] = static_cast<int>(c * 1000 + k);
            rows[c][k] = static_cast<int>(c * 1000 + k);
        }
    }
    expectFilled(sight, 5, 50);
    expectFilled(rows, 5, 50);
    // One country's strip of the sight table is indexed by cell.
    EXPECT_EQ(sight.ofCountry(7)[3], 3007);
}

TEST(CellsByCountries, RowsWalkTheirCountriesInOrder) {
    CellsByCountries<int> sight;
    CountryRowsByCell<int> rows;
    sight.resetCells(4);
    rows.resetCells(4);
    for (int k = 0; k < 3; ++k) {
        sight.addCountry();
        rows.addCountry();
    }
    fill(sight, 4, 3);
    fill(rows, 4, 3);
    const std::vector<int> want{2000, 2001, 2002};
    EXPECT_EQ(std::vector<int>(sight[2].begin(), sight[2].end()), want);
    EXPECT_EQ(std::vector<int>(rows[2].begin(), rows[2].end()), want);
    std::size_t cells = 0;
    for (const auto& row : rows) {
        EXPECT_EQ(row[0], static_cast<int>(cells * 1000));
        ++cells;
    }
    EXPECT_EQ(cells, 4u);
    cells = 0;
    for (const auto row : sight) {
        EXPECT_EQ(row[1], static_cast<int>(cells * 1000 + 1));
        ++cells;
    }
    EXPECT_EQ(cells, 4u);
}

TEST(CellsByCountries, ANewGameStartsWithNoCountriesAndZeros) {
    CellsByCountries<int> sight;
    CountryRowsByCell<int> rows;
    sight.resetCells(3);
    rows.resetCells(3);
    for (int k = 0; k < 20; ++k) {
        sight.addCountry();
        rows.addCountry();
    }
    fill(sight, 3, 20);
    fill(rows, 3, 20);
    sight.clearCountries();
    rows.clearCountries();
    EXPECT_TRUE(sight[1].empty());
    EXPECT_TRUE(rows[1].empty());
    sight.addCountry();
    rows.addCountry();
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(sight[c][0], 0);
        EXPECT_EQ(rows[c][0], 0);
    }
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
