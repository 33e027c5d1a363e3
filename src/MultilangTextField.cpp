/*
 * Turns a string into clips, one per character, wraps them into lines and centres each line on the
 * origin. showText does the layout; showTextId, updateLang and setFontSize reach the screen
 * through it. prevText and prevTextId carry what was shown from one call to the next. Since
 * showText resets the id, a caller that wants to keep it has to set it again afterwards.
 */
#include "MultilangTextField.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "Numbers.h"
#include "platform/core/Utf8.h"

#include <algorithm>

const std::u32string MultilangTextField::allSymbols =
    U"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    U".,;:!?/_+-=()[]{}<>%@|";

namespace {

// Glyph art is drawn for size 64.
constexpr double kArtSize = 64;
// Lines are a glyph's height apart; the first is centred on the origin.
constexpr double kLineStep = 72;
constexpr double kFirstLineTop = -36;

// A missing frame counts as zero wide, so its character still advances by the one-unit gap that
// showText adds.
double frameWidth(int frame) {
    const auto& frames = AssetsSelector::AssetsClass::TXS_MYFONT;
    if (frame < 0 || frame >= static_cast<int>(frames.size()) || frames[frame] == nullptr) return 0;
    return frames[frame]->width;
}

}  // namespace

MultilangTextField::MultilangTextField(int w, int /*height*/, const std::string& text, int /*fntId*/,
                                       int fntSz, std::uint32_t cl)
    : fontSize(fntSz), fontSizeCoef(fntSz / kArtSize), fontColor(cl), textAreaWidth(w) {
    setTouchGroup(true);
    setTouchable(false);
    showText(text);
    ConstLibrary::registerTextField(this);
}

// A dropped field leaves the registry: the next language switch would otherwise reach a dead object.
MultilangTextField::~MultilangTextField() {
    ConstLibrary::unregisterTextField(this);
}

void MultilangTextField::showText(const std::string& txt) {
    actulaTextWidth = 0;
    if (txt.empty()) return;
    const std::vector<char32_t> chars = platform::decodeUtf8(txt);
    const int n = static_cast<int>(chars.size());
    const int m = static_cast<int>(letterSprites.size());
    const double coef = fontSizeCoef;
    std::vector<std::vector<int>> lines(1);
    std::vector<double> advances(static_cast<std::size_t>(std::max(n, m)), 0.0);
    int line = 0;
    double running = 0;
    // Runs over the longer of the text and the clip list: clips left from a longer earlier text
    // are hidden, and lacking ones are made.
    for (int i = 0; i < std::max(n, m); ++i) {
        if (i >= n) {
            letterSprites[i]->setVisible(false);
            continue;
        }
        const char32_t ch = chars[i];
        const std::size_t found = allSymbols.find(ch);
        // A character outside allSymbols, a space included, keeps an invisible clip as wide as
        // frame 0, which is what leaves the gap between words.
        const bool hidden = found == std::u32string::npos;
        const int frame = hidden ? 0 : static_cast<int>(found);
        // The newline itself becomes an invisible clip at the start of the new line. As the last
        // character it opens no line.
        if (ch == U'\n' && i != n - 1) {
            ++line;
            running = 0;
        }
        if (i >= m) {
            auto clip = std::make_unique<platform::MovieClip>(&AssetsSelector::AssetsClass::TXS_MYFONT);
            clip->setScale(coef);
            clip->setColor(fontColor);
            addChild(clip.get());
            letterSprites.push_back(std::move(clip));
        }
        platform::MovieClip& clip = *letterSprites[i];
        clip.setCurrentFrame(frame);
        if (static_cast<int>(lines.size()) <= line) lines.resize(line + 1);
        lines[line].push_back(i);
        clip.setVisible(!hidden);
        clip.setY(numbers::roundHalfUp(kFirstLineTop * coef + line * kLineStep * coef));
        clip.setX(0);
        advances[i] = (frameWidth(frame) + 1) * coef;
        running += advances[i];
        actulaTextWidth = std::max(actulaTextWidth, running);
        // Tested after the glyph is placed, so the glyph that reaches the width stays on its line
        // and the next one starts the new line.
        if (running >= textAreaWidth) {
            ++line;
            running = 0;
        }
    }
    for (const std::vector<int>& clips : lines) {
        // A newline right after a wrap advances the line twice and leaves an empty one between.
        if (clips.empty()) continue;
        double x = 0;
        for (std::size_t k = 1; k < clips.size(); ++k) {
            x = numbers::roundHalfUp(x + advances[clips[k - 1]]);
            letterSprites[clips[k]]->setX(x);
        }
        // With advances 10, 20 and 10 the clips stand at 0, 10 and 30; half of the total 40 is
        // taken off, giving -20, -10 and 10.
        const double shift = numbers::roundHalfUp((x + advances[clips.back()]) / 2);
        for (int c : clips) letterSprites[c]->setX(letterSprites[c]->x() - shift);
    }
    linesShown = static_cast<int>(lines.size());
    prevText = txt;
    prevTextId = -1;
}

void MultilangTextField::showTextId(int txtid) {
    if (txtid < 0 || txtid >= static_cast<int>(ConstLibrary::allPhrases.size())) return;
    const auto& row = ConstLibrary::allPhrases[static_cast<std::size_t>(txtid)];
    const int lang = ConstLibrary::gameLanguageId;
    if (lang >= 0 && lang < static_cast<int>(row.size())) showText(row[static_cast<std::size_t>(lang)]);
    // Set after showText, which clears it, and also when the language has no phrase, so a later
    // switch can still look it up.
    prevTextId = txtid;
}

void MultilangTextField::updateLang() {
    if (prevTextId >= 0)
        showTextId(prevTextId);
    else
        showText(prevText);
}

double MultilangTextField::textBottom() const {
    // At size 64 one line ends at 36 and two lines at 108.
    return (kFirstLineTop + linesShown * kLineStep) * fontSizeCoef;
}

void MultilangTextField::setFontSize(int sz) {
    if (sz <= 0 || sz == fontSize) return;
    fontSize = sz;
    fontSizeCoef = sz / kArtSize;
    for (auto& clip : letterSprites) clip->setScale(fontSizeCoef);
    // showText forgets the phrase id; it is put back so that the next language switch still
    // translates the text.
    const int id = prevTextId;
    showText(prevText);
    prevTextId = id;
}

void MultilangTextField::setTextColor(std::uint32_t cl) {
    fontColor = cl;
    for (auto& clip : letterSprites) clip->setColor(cl);
}
