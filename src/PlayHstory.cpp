/*
 * Packs each finished game into two or four symbols and reads such strings back as triples. init
 * loads the save's string and last moment, and fixPlaying then adds to both the triples in memory
 * and the string. Without init, records stay in memory only.
 */
#include "PlayHstory.h"

#include "PlayersAccount.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <array>

const std::string PlayHstory::numDigs =
    "0123456789abcdefghijklmnopqrtstuvwxyzABCDEFGHIJKLMNOPQRTSTUVWXYZ!@#$%^&*()_+-=[]{}|?,`~ :;";

namespace {

constexpr std::size_t kTripleInts = 3;

// Value of each byte: its first position in the alphabet, -1 for a byte outside it.
const std::array<int, 256>& symbolValues() {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        // Runs backwards so that the first position of a repeated symbol is written last and wins.
        for (int i = static_cast<int>(PlayHstory::numDigs.size()) - 1; i >= 0; --i)
            t[static_cast<unsigned char>(PlayHstory::numDigs[static_cast<std::size_t>(i)])] = i;
        return t;
    }();
    return table;
}

// A symbol beyond the end of the string counts as 0.
int valueAt(std::string_view text, std::size_t i) {
    return i < text.size() ? symbolValues()[static_cast<unsigned char>(text[i])] : 0;
}

int floorDiv9(int v) {
    // Rounds down for negatives too: a byte outside the alphabet reads as -1 and gives mantissa
    // -1, which leaves the exponent at 8, inside 0 to 8.
    return v >= 0 ? v / 9 : -((-v + 8) / 9);
}

struct Gap {
    int m;
    int e;
};

// Keeps only the leading digit and the power of ten: 3725 becomes 3 and 3, read as 3000. Zero
// gives 0 and 0.
Gap splitGap(std::int64_t g) {
    int e = 0;
    std::int64_t q = 1;
    while (g >= 10 * q) {
        q *= 10;
        ++e;
    }
    return {static_cast<int>(g / q), e};
}

std::int64_t clampGap(std::int64_t g) {
    return std::clamp<std::int64_t>(g, 0, PlayHstory::MAX_GAP_SECONDS);
}

int clampPoints(int p) {
    return std::clamp(p, 0, PlayHstory::MAX_POINTS);
}

}  // namespace

PlayHstory::PlayHstory() {
    history = this;
}

PlayHstory::~PlayHstory() {
    if (history == this) history = nullptr;
}

void PlayHstory::init(PlayersAccount& acc) {
    account_ = &acc;
    historyAr_ = decode(acc.getHistoryString(), &missingSymbols_);
    lastPlayerMoment_ = acc.getLastPlayedMoment();
}

// Points 95 after a gap of 250 give ".15k": 95 is 1 * 90 + 5, and 9 * 2 + 2 is 20, the place of k.
// The largest gap gives 9 * 9 + 8 = 89, the last place in the alphabet.
std::string PlayHstory::encodeRecord(int points, std::int64_t gapSeconds) {
    const int p = clampPoints(points);
    const Gap gap = splitGap(clampGap(gapSeconds));
    std::string out;
    if (p >= BASE) {
        out += '.';
        out += numDigs[static_cast<std::size_t>(p / BASE)];
    }
    out += numDigs[static_cast<std::size_t>(p % BASE)];
    out += numDigs[static_cast<std::size_t>(9 * gap.m + gap.e)];
    return out;
}

std::vector<int> PlayHstory::decode(std::string_view text, std::size_t* missing) {
    std::vector<int> out;
    const std::size_t keep = MAX_RECORDS * kTripleInts;
    std::size_t i = 0;
    while (i < text.size()) {
        int p = 0;
        int v = 0;
        // The dot is not in the alphabet, so it can mark a four-symbol record, whose points take
        // two digits.
        if (text[i] != '.') {
            p = valueAt(text, i);
            v = valueAt(text, i + 1);
            i += 2;
        } else {
            p = BASE * valueAt(text, i + 1) + valueAt(text, i + 2);
            v = valueAt(text, i + 3);
            i += 4;
        }
        const int m = floorDiv9(v);
        out.insert(out.end(), {m, v - 9 * m, p});
        // Drop the oldest records now and then, so a long history never holds more than twice the limit.
        if (out.size() >= 2 * keep) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(keep));
    }
    if (out.size() > keep) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(keep));
    // The index steps by whole records and overshoots when the last is cut short: a lone "5" moves
    // it to 2, so one symbol is missing.
    if (missing) *missing = i - text.size();
    return out;
}

void PlayHstory::fixPlaying(int points) {
    const std::int64_t now = platform::Clock::wallMs() / 1000;
    // Measured before the last moment is replaced below. A clock that was set back gives a gap of
    // 0.
    const std::int64_t g = clampGap(now - lastPlayerMoment_);
    const Gap gap = splitGap(g);
    const int p = clampPoints(points);
    historyAr_.insert(historyAr_.end(), {gap.m, gap.e, p});
    if (historyAr_.size() > MAX_RECORDS * kTripleInts)
        historyAr_.erase(historyAr_.begin(), historyAr_.begin() + kTripleInts);
    lastPlayerMoment_ = now;
    if (account_) {
        // A stored string that ends mid-record is completed with the zeros it reads as, so that the
        // new record starts where a reader expects one.
        account_->appendHistoryString(std::string(missingSymbols_, '0') + encodeRecord(p, g));
        // The string now ends on a record boundary, so later records need no padding.
        missingSymbols_ = 0;
        account_->setLastPlayedMoment(now);
    }
}
