#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// Which cells each country has seen, read as table[linearArId][country arId] (0 or 1) or one
// country's strip at a time. A seen cell is one bit. A country's strip is made the first time it
// sees a cell and is held by pointer, so a country that has seen nothing costs nothing, and a new
// country moves only the pointers, never the strips already made. A country that is out of the
// game can be packed: its strip shrinks to the runs of cells it saw, read in place, and made into
// a strip again only if it is wanted whole or changed.
class SeenCellsByCountries {
public:
    // One country's sight, indexed by linearArId; null only for a country the table does not hold.
    class Strip {
    public:
        Strip() = default;
        explicit Strip(const std::uint64_t* words) : words(words) {}
        std::uint8_t operator[](std::size_t cell) const {
            return static_cast<std::uint8_t>((words[cell >> 6] >> (cell & 63)) & 1u);
        }
        bool operator==(std::nullptr_t) const { return words == nullptr; }
        // The same strip: a strip stays where it is when countries are added.
        bool operator==(const Strip&) const = default;
        explicit operator bool() const { return words != nullptr; }
        // The strip's words, a bit per cell from the lowest.
        const std::uint64_t* data() const { return words; }

    private:
        const std::uint64_t* words = nullptr;
    };

    // One country's sight of one cell, to read or to set.
    class Ref {
    public:
        Ref(SeenCellsByCountries* t, std::size_t cell, std::size_t country)
            : t(t), cell(cell), country(country) {}
        operator std::uint8_t() const { return t->seen(country, cell); }
        // Any value but zero is seen: sight is never anything but seen or not.
        const Ref& operator=(std::uint8_t v) const {
            t->set(country, cell, v != 0);
            return *this;
        }

    private:
        SeenCellsByCountries* t;
        std::size_t cell;
        std::size_t country;
    };

    // One cell's sight across the countries; the const table's rows read, the others set too.
    template <typename Table>
    class Row {
    public:
        Row(Table* t, std::size_t cell) : t(t), cell(cell) {}
        auto operator[](std::size_t country) const {
            if constexpr (std::is_const_v<Table>) {
                return t->seen(country, cell);
            } else {
                return Ref(t, cell, country);
            }
        }
        std::size_t size() const { return t->countries(); }
        bool empty() const { return t->countries() == 0; }

    private:
        Table* t;
        std::size_t cell;
    };

    template <typename Table>
    class RowIterator {
    public:
        RowIterator(Table* t, std::size_t cell) : t(t), cell(cell) {}
        Row<Table> operator*() const { return {t, cell}; }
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
        nothingSeen.assign(wordsPerStrip(), 0);
        clearCountries();
    }
    void clearCountries() {
        strips.clear();
        packed.clear();
        ++lost;
    }
    // A new country that has seen nothing yet.
    void addCountry() {
        strips.emplace_back();
        packed.emplace_back();
    }

    // Counts the times sight may have been lost: a seen cell set unseen, or the countries cleared.
    // The game only ever adds sight, so an answer kept while this stays the same read sight that
    // has at most grown.
    std::uint64_t losses() const { return lost; }

    // Number of cells.
    std::size_t size() const { return numCells; }
    std::size_t countries() const { return strips.size(); }
    // Countries whose strip is made: those that ever saw a cell.
    std::size_t stripsMade() const {
        return static_cast<std::size_t>(
            std::count_if(strips.begin(), strips.end(), [](const auto& s) { return s != nullptr; }));
    }

    // Bytes held for the countries' sight: strips and packed runs.
    std::size_t bytes() const {
        std::size_t n = stripsMade() * wordsPerStrip() * sizeof(std::uint64_t);
        for (const auto& r : packed) n += r.capacity() * sizeof(Run);
        return n;
    }

    std::uint8_t seen(std::size_t country, std::size_t cell) const {
        if (const auto& s = strips[country]; s != nullptr) return Strip(s.get())[cell];
        return packedSeen(packed[country], cell);
    }
    void mark(std::size_t country, std::size_t cell) {
        std::unique_ptr<std::uint64_t[]>& s = stripToChange(country);
        s[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    }
    void set(std::size_t country, std::size_t cell, bool isSeen) {
        if (isSeen) {
            mark(country, cell);
        } else if (strips[country] != nullptr || !packed[country].empty()) {
            std::uint64_t& word = stripToChange(country)[cell >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
            if ((word & bit) != 0) ++lost;
            word &= ~bit;
        }
    }

    // One country's sight; a country that has seen nothing reads the shared empty strip. Valid
    // until the country is packed; a packed country is made a strip again.
    Strip ofCountry(std::size_t country) const {
        unpack(country);
        const auto& s = strips[country];
        return Strip(s != nullptr ? s.get() : nothingSeen.data());
    }

    // Shrinks the country's sight to the runs of cells it saw; every read stays the same.
    void pack(std::size_t country) {
        if (country >= strips.size() || strips[country] == nullptr) return;
        std::unique_ptr<std::uint64_t[]>& s = strips[country];
        const Strip strip(s.get());
        std::vector<Run> runs;
        for (std::size_t c = 0; c < numCells; ++c) {
            if (strip[c] == 0) continue;
            if (!runs.empty() && runs.back().end == c) {
                ++runs.back().end;
            } else {
                runs.push_back({static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(c + 1)});
            }
        }
        runs.shrink_to_fit();
        packed[country] = std::move(runs);
        s.reset();
    }
    bool isPacked(std::size_t country) const { return !packed[country].empty(); }
    bool hasStrip(std::size_t country) const { return strips[country] != nullptr; }

    Row<SeenCellsByCountries> operator[](std::size_t cell) { return {this, cell}; }
    Row<const SeenCellsByCountries> operator[](std::size_t cell) const { return {this, cell}; }
    RowIterator<SeenCellsByCountries> begin() { return {this, 0}; }
    RowIterator<SeenCellsByCountries> end() { return {this, numCells}; }
    RowIterator<const SeenCellsByCountries> begin() const { return {this, 0}; }
    RowIterator<const SeenCellsByCountries> end() const { return {this, numCells}; }

private:
    // Cells [begin, end) seen.
    struct Run {
        std::uint32_t begin;
        std::uint32_t end;
    };

    std::size_t wordsPerStrip() const { return (numCells + 63) / 64; }
    static std::uint8_t packedSeen(const std::vector<Run>& runs, std::size_t cell) {
        const auto after = std::upper_bound(runs.begin(), runs.end(), cell,
                                            [](std::size_t c, const Run& r) { return c < r.begin; });
        return after != runs.begin() && cell < std::prev(after)->end ? 1 : 0;
    }
    // A packed country's runs back into a strip.
    void unpack(std::size_t country) const {
        std::vector<Run>& runs = packed[country];
        if (runs.empty()) return;
        auto s = std::make_unique<std::uint64_t[]>(wordsPerStrip());
        for (const Run& r : runs) {
            for (std::size_t c = r.begin; c < r.end; ++c) s[c >> 6] |= std::uint64_t{1} << (c & 63);
        }
        strips[country] = std::move(s);
        runs = {};
    }
    std::unique_ptr<std::uint64_t[]>& stripToChange(std::size_t country) {
        unpack(country);
        std::unique_ptr<std::uint64_t[]>& s = strips[country];
        if (s == nullptr) s = std::make_unique<std::uint64_t[]>(wordsPerStrip());
        return s;
    }

    std::size_t numCells = 0;
    std::uint64_t lost = 0;
    std::vector<std::uint64_t> nothingSeen;
    // Made and unpacked from const reads: a packed country's strip is made again when wanted.
    mutable std::vector<std::unique_ptr<std::uint64_t[]>> strips;
    mutable std::vector<std::vector<Run>> packed;
};

// A value per cell and country, read as table[linearArId][country arId], stored cell by cell and
// sparsely: a cell holds entries only for the countries that ever had a value there, in country
// order, and every other country reads zero. A new country costs nothing until it holds a value,
// a country that is gone costs only the entries it left, and no growth copies the table.
// A row takes `rowBytes` (a whole number of cache lines): wider rows keep more entries in
// themselves, for tables whose rows gather many countries over a game.
template <typename T, std::size_t rowBytes = 64>
class CountryRowsByCell {
    static_assert(rowBytes % 64 == 0, "a row is whole cache lines");

public:
    struct Entry {
        std::size_t country;
        T value;
    };

    // What every row reads of its table.
    struct Shared {
        std::size_t countries = 0;
        // Whether a row may hold entries since the last clear.
        bool anyHeld = false;
    };

    // A row holds its first few entries in itself, so most rows are one read of the table's own
    // memory; a row that grows past them moves them all to a block of its own.
    class alignas(rowBytes) Row {
        static_assert(std::is_trivially_copyable_v<T>, "entries are moved as bytes");

    public:
        explicit Row(Shared* shared) : shared(shared) {}
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
        Row(Row&& o) noexcept : shared(o.shared) { take(o); }
        Row& operator=(Row&& o) noexcept {
            if (this != &o) {
                release();
                shared = o.shared;
                take(o);
            }
            return *this;
        }
        ~Row() { release(); }

        // The country's value, zero where it holds none.
        T operator[](std::size_t country) const {
            const Entry* it = find(country);
            return it != last() && it->country == country ? it->value : T{};
        }
        // The country's value to change; a country without one gets an entry at zero.
        T& operator[](std::size_t country) {
            Entry* it = find(country);
            if (it == last() || it->country != country) {
                it = insertAt(it, country);
                shared->anyHeld = true;
            }
            return it->value;
        }
        // The country's value where it holds one, else null: read or change it without adding one.
        T* heldValue(std::size_t country) {
            Entry* it = find(country);
            return it != last() && it->country == country ? &it->value : nullptr;
        }
        // Asks for the entries' memory ahead of a read.
        void prefetch() const { __builtin_prefetch(first()); }
        // Asks for the row's own lines ahead of a read, without reading it: with the entries of
        // a row that did not grow out of itself.
        void prefetchRow() const {
            for (std::size_t at = 0; at < rowBytes; at += 64)
                __builtin_prefetch(reinterpret_cast<const char*>(this) + at);
        }
        // The number of entries the row holds in itself before it moves them to a block.
        static constexpr std::size_t entriesInRow() { return kInRow; }
        // The number of countries, as if every one had a value here.
        std::size_t size() const { return shared->countries; }
        bool empty() const { return shared->countries == 0; }
        // The entries held, by country; sums over them add what a sum over every country adds.
        std::span<Entry> entries() { return {first(), count}; }
        std::span<const Entry> entries() const { return {first(), count}; }
        // Every country back to zero.
        void clear() { count = 0; }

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
        Values<Entry, T> begin() { return Values<Entry, T>(first()); }
        Values<Entry, T> end() { return Values<Entry, T>(last()); }
        Values<const Entry, const T> begin() const { return Values<const Entry, const T>(first()); }
        Values<const Entry, const T> end() const { return Values<const Entry, const T>(last()); }

    private:
        static constexpr std::uint32_t kInRow =
            sizeof(Entry) <= 16 ? static_cast<std::uint32_t>((rowBytes - 16) / sizeof(Entry)) : 1;

        bool inRow() const { return room == kInRow; }
        Entry* first() { return inRow() ? here : away; }
        const Entry* first() const { return inRow() ? here : away; }
        Entry* last() { return first() + count; }
        const Entry* last() const { return first() + count; }
        // Few entries: a plain walk finds the first not before the country as soon as a search.
        const Entry* find(std::size_t country) const {
            const Entry* e = first();
            const Entry* end = e + count;
            while (e != end && e->country < country) ++e;
            return e;
        }
        Entry* find(std::size_t country) { return const_cast<Entry*>(std::as_const(*this).find(country)); }
        Entry* insertAt(Entry* at, std::size_t country) {
            const auto pos = static_cast<std::size_t>(at - first());
            if (count == room) grow();
            Entry* e = first();
            for (std::size_t k = count; k > pos; --k) e[k] = e[k - 1];
            e[pos] = Entry{country, T{}};
            ++count;
            return e + pos;
        }
        // Twice the room, in a block of its own.
        [[gnu::noinline]] void grow() {
            const std::uint32_t grown = std::max(room, kInRow) * 2;
            Entry* block = std::allocator<Entry>().allocate(grown);
            const Entry* from = first();
            for (std::uint32_t k = 0; k < count; ++k) block[k] = from[k];
            release();
            away = block;
            room = grown;
        }
        void release() {
            if (!inRow()) std::allocator<Entry>().deallocate(away, room);
            room = kInRow;
        }
        // Takes the other row's entries and leaves it empty.
        void take(Row& o) {
            count = o.count;
            room = o.room;
            if (o.inRow()) {
                for (std::uint32_t k = 0; k < o.count; ++k) here[k] = o.here[k];
            } else {
                away = o.away;
            }
            o.room = kInRow;
            o.count = 0;
        }

        Shared* shared;
        std::uint32_t count = 0;
        std::uint32_t room = kInRow;
        union {
            Entry here[kInRow];
            Entry* away;
        };
    };

    static_assert(sizeof(Entry) > 16 || sizeof(Row) == rowBytes, "a row fills its lines");

    CountryRowsByCell() = default;
    // The rows point back at their table.
    CountryRowsByCell(const CountryRowsByCell&) = delete;
    CountryRowsByCell& operator=(const CountryRowsByCell&) = delete;

    // Sizes the table to the grid with no countries.
    void resetCells(std::size_t cells) {
        rows.clear();
        rows.reserve(cells);
        for (std::size_t k = 0; k < cells; ++k) rows.emplace_back(&shared);
        shared = Shared{};
    }
    void clearCountries() {
        // Rows that never took an entry, as in a new model's first game, are not walked.
        if (shared.anyHeld) {
            for (Row& r : rows) r.clear();
        }
        shared = Shared{};
    }
    // A new country that has nothing on any cell yet.
    void addCountry() { ++shared.countries; }
    std::size_t countries() const { return shared.countries; }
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
    Shared shared;
};
