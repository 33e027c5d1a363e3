/*
 * Shows one text at the bottom of the page, either plain news or a read-out tied to a cell. Plain
 * news drops the tie, while a read-out keeps the cell so that updateCellInfluence can rebuild the
 * same text from newer model values.
 */
#include "gui/StatusBar.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "Numbers.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/Idea.h"
#include "ingame/Province.h"
#include "ingame/core/GameHexMap.h"

StatusBar::StatusBar()
    : background(AssetsSelector::AssetsClass::TEX_BGD),
      tf(ConstLibrary::gameWidth - 270, 40, " ", AssetsSelector::AssetsClass::FID_BIG, 16, 0x000000) {
    const int gw = ConstLibrary::gameWidth;
    setPosition(0, ConstLibrary::gameHeight - 100);
    background.setPosition(100, 0);
    if (background.texture() != nullptr) {
        background.setWidth(gw - 250);
        background.setHeight(100);
    }
    addChild(&background);
    // The middle of the background: on a page 800 wide it spans 100 to 650, so the text sits at
    // 375.
    tf.setPosition(100 + (gw - 250) / 2.0, 50);
    addChild(&tf);
}

void StatusBar::logVal(const std::string& s) {
    tf.showText(s);
    wasShowingCellInfluence = false;
    attachedCell = nullptr;
}

void StatusBar::logCityInfluences(GameHexCell* cell) {
    if (cell == nullptr) return;
    // The pointer is borrowed, so the cell must live until other news replaces the read-out.
    attachedCell = cell;
    wasShowingCellInfluence = true;
    tf.showText(influenceText(*cell));
}

void StatusBar::updateCellInfluence() {
    if (!wasShowingCellInfluence || attachedCell == nullptr) return;
    tf.showText(influenceText(*attachedCell));
}

std::string StatusBar::influenceText(const GameHexCell& cell) {
    std::string s = ConstLibrary::GetTranslation("Influence: ");
    const GameHexMap* m = GameHexMap::map;
    if (m != nullptr && cell.linearArId >= 0 &&
        static_cast<std::size_t>(cell.linearArId) < m->cellsPropagandaByCountries.size()) {
        const auto& row = m->cellsPropagandaByCountries[cell.linearArId];
        // Stops at the shorter of the two lists, so neither is read past its end.
        const std::size_t n = std::min(row.size(), m->countries.size());
        for (std::size_t k = 0; k < n; ++k) {
            const double v = row[k];
            // Written this way round, the test also skips NaN.
            if (!(v > 0)) continue;
            s += m->countries[k]->getCapitalCityName() + ":" + numbers::formatOneDecimal(v) + " | ";
        }
    }
    s += "\n " + ConstLibrary::GetTranslation("Ideas:");
    // A cell outside every province has no ideas to show.
    if (const Province* prov = cell.ownerProv) {
        // Entry 0 is left out; a list with one entry or none adds nothing.
        for (std::size_t k = 1; k < prov->ideas.size(); ++k) s += prov->ideas[k]->toString() + " | ";
    }
    return s;
}
