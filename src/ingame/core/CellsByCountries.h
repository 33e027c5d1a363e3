#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

// A value per cell and country, read as table[linearArId][country arId]. The values are stored
// country by country, so one country's walk over the map reads one contiguous strip, and a new
// country appends one strip instead of growing every cell's list.
template <typename T>
class CellsByCountries {
public:
    // One cell's values across the countries; valid until the next country is added.
    template <typename V>
    class Row {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::remove_const_t<V>;
            using difference_type = std::ptrdiff_t;
            using pointer = V*;
            using reference = V&;

            iterator() = default;
            iterator(V* p, std::size_t stride) : p(p), stride(stride) {}
            V& operator*() const { return *p; }
            iterator& operator++() {
                p += stride;
                return *this;
            }
            iterator operator++(int) {
                iterator was = *this;
                p += stride;
                return was;
            }
            bool operator==(const iterator& o) const { return p == o.p; }
            bool operator!=(const iterator& o) const { return p != o.p; }

        private:
            V* p = nullptr;
            std::size_t stride = 0;
        };

        Row(V* first, std::size_t stride, std::size_t count) : first(first), stride(stride), count(count) {}
        V& operator[](std::size_t country) const { return first[country * stride]; }
        std::size_t size() const { return count; }
        bool empty() const { return count == 0; }
        iterator begin() const { return {first, stride}; }
        iterator end() const { return {first + count * stride, stride}; }

    private:
        V* first;
        std::size_t stride;
        std::size_t count;
    };

    template <typename Table, typename V>
    class RowIterator {
    public:
        RowIterator(Table* t, std::size_t cell) : t(t), cell(cell) {}
        Row<V> operator*() const { return (*t)[cell]; }
        RowIterator& operator++() {
            ++cell;
            return *this;
        }
        bool operator==(const RowIterator& o) const { return cell == o.cell; }
        bool operator!=(const RowIterator& o) const { return cell != o.cell; }

    private:
        Table* t;
        std::size_t cell;
    };

    // Sizes the table to the grid with no countries.
    void resetCells(std::size_t cells) {
        numCells = cells;
        clearCountries();
    }
    void clearCountries() {
        numCountries = 0;
        values.clear();
    }
    // A new country that has nothing on any cell yet.
    void addCountry() {
        values.resize(values.size() + numCells, T{});
        ++numCountries;
    }

    // Number of cells.
    std::size_t size() const { return numCells; }
    std::size_t countries() const { return numCountries; }

    Row<T> operator[](std::size_t cell) { return {values.data() + cell, numCells, numCountries}; }
    Row<const T> operator[](std::size_t cell) const { return {values.data() + cell, numCells, numCountries}; }

    // One country's values, indexed by linearArId.
    T* ofCountry(std::size_t country) { return values.data() + country * numCells; }
    const T* ofCountry(std::size_t country) const { return values.data() + country * numCells; }

    RowIterator<CellsByCountries, T> begin() { return {this, 0}; }
    RowIterator<CellsByCountries, T> end() { return {this, numCells}; }
    RowIterator<const CellsByCountries, const T> begin() const { return {this, 0}; }
    RowIterator<const CellsByCountries, const T> end() const { return {this, numCells}; }

private:
    std::size_t numCells = 0;
    std::size_t numCountries = 0;
    std::vector<T> values;
};

// A value per cell and country, read as table[linearArId][country arId], stored cell by cell and
// sparsely: a cell holds entries only for the countries that ever had a value there, in country
// order, and every other country reads zero. A new country costs nothing until it holds a value,
// a country that is gone costs only the entries it left, and no growth copies the table.
template <typename T>
class CountryRowsByCell {
public:
    struct Entry {
        std::size_t country;
        T value;
    };

    class Row {
    public:
        explicit Row(const std::size_t* countries) : countries(countries) {}
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
        Row(Row&&) = default;
        Row& operator=(Row&&) = default;

        // The country's value, zero where it holds none.
        T operator[](std::size_t country) const {
            const auto it = find(country);
            return it != held.end() && it->country == country ? it->value : T{};
        }
        // The country's value to change; a country without one gets an entry at zero.
        T& operator[](std::size_t country) {
            auto it = find(country);
            if (it == held.end() || it->country != country) it = held.insert(it, Entry{country, T{}});
            return it->value;
        }
        // The number of countries, as if every one had a value here.
        std::size_t size() const { return *countries; }
        bool empty() const { return *countries == 0; }
        // The entries held, by country; sums over them add what a sum over every country adds.
        std::span<Entry> entries() { return held; }
        std::span<const Entry> entries() const { return held; }
        // Every country back to zero.
        void clear() { held.clear(); }

        // The held values in country order.
        template <typename E, typename V>
        class Values {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::remove_const_t<V>;
            using difference_type = std::ptrdiff_t;
            using pointer = V*;
            using reference = V&;

            Values() = default;
            explicit Values(E* e) : e(e) {}
            V& operator*() const { return e->value; }
            Values& operator++() {
                ++e;
                return *this;
            }
            Values operator++(int) {
                Values was = *this;
                ++e;
                return was;
            }
            bool operator==(const Values& o) const { return e == o.e; }
            bool operator!=(const Values& o) const { return e != o.e; }

        private:
            E* e = nullptr;
        };
        Values<Entry, T> begin() { return Values<Entry, T>(held.data()); }
        Values<Entry, T> end() { return Values<Entry, T>(held.data() + held.size()); }
        Values<const Entry, const T> begin() const { return Values<const Entry, const T>(held.data()); }
        Values<const Entry, const T> end() const {
            return Values<const Entry, const T>(held.data() + held.size());
        }

    private:
        typename std::vector<Entry>::const_iterator find(std::size_t country) const {
            return std::lower_bound(held.begin(), held.end(), country,
                                    [](const Entry& e, std::size_t c) { return e.country < c; });
        }
        typename std::vector<Entry>::iterator find(std::size_t country) {
            return std::lower_bound(held.begin(), held.end(), country,
                                    [](const Entry& e, std::size_t c) { return e.country < c; });
        }

        std::vector<Entry> held;
        const std::size_t* countries;
    };

    CountryRowsByCell() = default;
    // The rows point back at their table.
    CountryRowsByCell(const CountryRowsByCell&) = delete;
    CountryRowsByCell& operator=(const CountryRowsByCell&) = delete;

    // Sizes the table to the grid with no countries.
    void resetCells(std::size_t cells) {
        rows.clear();
        rows.reserve(cells);
        for (std::size_t k = 0; k < cells; ++k) rows.emplace_back(&numCountries);
        clearCountries();
    }
    void clearCountries() {
        numCountries = 0;
        for (Row& r : rows) r.clear();
    }
    // A new country that has nothing on any cell yet.
    void addCountry() { ++numCountries; }
    std::size_t countries() const { return numCountries; }
    // Entries held over all cells.
    std::size_t entries() const {
        std::size_t n = 0;
        for (const Row& r : rows) n += r.entries().size();
        return n;
    }

    // Number of cells.
    std::size_t size() const { return rows.size(); }
    Row& operator[](std::size_t cell) { return rows[cell]; }
    const Row& operator[](std::size_t cell) const { return rows[cell]; }
    typename std::vector<Row>::iterator begin() { return rows.begin(); }
    typename std::vector<Row>::iterator end() { return rows.end(); }
    typename std::vector<Row>::const_iterator begin() const { return rows.begin(); }
    typename std::vector<Row>::const_iterator end() const { return rows.end(); }

private:
    std::vector<Row> rows;
    std::size_t numCountries = 0;
};
