#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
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

// A value per cell and country, read as table[linearArId][country arId], stored cell by cell: the
// rules mostly walk one cell's countries. Each cell's row has room for more countries than there
// are, so a new country usually only counts one more; the room grows by half when it runs out.
template <typename T>
class CountryRowsByCell {
public:
    class Row {
    public:
        Row(CountryRowsByCell* t, std::size_t cell) : t(t), cell(cell) {}
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
        Row(Row&&) = default;

        T& operator[](std::size_t country) { return data()[country]; }
        const T& operator[](std::size_t country) const { return data()[country]; }
        std::size_t size() const { return t->numCountries; }
        bool empty() const { return t->numCountries == 0; }
        T* data() { return t->values.get() + cell * t->room; }
        const T* data() const { return t->values.get() + cell * t->room; }
        T* begin() { return data(); }
        T* end() { return data() + t->numCountries; }
        const T* begin() const { return data(); }
        const T* end() const { return data() + t->numCountries; }

    private:
        CountryRowsByCell* t;
        std::size_t cell;
    };

    CountryRowsByCell() = default;
    // The rows point back at their table.
    CountryRowsByCell(const CountryRowsByCell&) = delete;
    CountryRowsByCell& operator=(const CountryRowsByCell&) = delete;

    // Sizes the table to the grid with no countries.
    void resetCells(std::size_t cells) {
        rows.clear();
        rows.reserve(cells);
        for (std::size_t k = 0; k < cells; ++k) rows.emplace_back(this, k);
        room = 0;
        values.reset();
        clearCountries();
    }
    void clearCountries() {
        numCountries = 0;
        std::fill_n(values.get(), rows.size() * room, T{});
    }
    // A new country that has nothing on any cell yet; the slots past the last country are kept at zero.
    void addCountry() {
        if (numCountries == room) {
            const std::size_t newRoom = room == 0 ? 16 : room + room / 2;
            // Every slot is written once: the rows' values, then zeros. Filling the whole block
            // first would touch the largest table twice, in the middle of a move.
            std::unique_ptr<T[]> grown(new T[rows.size() * newRoom]);
            for (std::size_t c = 0; c < rows.size(); ++c) {
                T* to = grown.get() + c * newRoom;
                std::copy_n(values.get() + c * room, numCountries, to);
                std::fill_n(to + numCountries, newRoom - numCountries, T{});
            }
            values = std::move(grown);
            room = newRoom;
        }
        ++numCountries;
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
    std::size_t room = 0;
    std::unique_ptr<T[]> values;
};
