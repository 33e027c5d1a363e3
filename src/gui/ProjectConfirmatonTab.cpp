/*
 * Keeps one reusable message box that stays hidden until it is needed. A message first resets the
 * buttons, then fits the text, then places the box near the given point, and only then makes it
 * visible. Touches go through the tab's own handler, where a press on the accept button hides it
 * again.
 */
#include "gui/ProjectConfirmatonTab.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"

#include <algorithm>

namespace {

using A = AssetsSelector::AssetsClass;

void centre(platform::MovieClip& clip) {
    // Without a button texture the pivot stays as it is; the frames share the size of the first
    // one.
    if (A::TXS_INTERFACEBUTTONS.empty() || A::TXS_INTERFACEBUTTONS.front() == nullptr) return;
    clip.setPivotX(A::TXS_INTERFACEBUTTONS.front()->width / 2.0);
    clip.setPivotY(A::TXS_INTERFACEBUTTONS.front()->height / 2.0);
}

}  // namespace

ProjectConfirmatonTab::ProjectConfirmatonTab()
    : background(A::TEX_BGD),
      frame(WIDTH, HEIGHT),
      projText(280, 150, "hello", A::FID_BIG, TEXT_SIZE, 0x000000),
      acceptBtn(&A::TXS_INTERFACEBUTTONS),
      cancelBtn(&A::TXS_INTERFACEBUTTONS),
      plusBtn(&A::TXS_INTERFACEBUTTONS),
      minusBtn(&A::TXS_INTERFACEBUTTONS) {
    if (background.texture() != nullptr) {
        background.setWidth(WIDTH);
        background.setHeight(HEIGHT);
    }
    background.setAlpha(0.8);
    addChild(&background);
    addChild(&frame);
    projText.setPosition(150, 28);
    addChild(&projText);
    for (platform::MovieClip* b : {&acceptBtn, &cancelBtn, &plusBtn, &minusBtn}) {
        centre(*b);
        b->setVisible(false);
        addChild(b);
    }
    acceptBtn.setCurrentFrame(0);
    setVisible(false);
}

void ProjectConfirmatonTab::showMessage(int sx, int sy, const std::string& str) {
    showingMode = MODE_MESSAGE;
    acceptBtn.setCurrentFrame(0);
    acceptBtn.setPosition(WIDTH / 2.0, HEIGHT);
    acceptBtn.setVisible(true);
    cancelBtn.setVisible(false);
    plusBtn.setVisible(false);
    minusBtn.setVisible(false);
    fitText(str);
    // Above the point when there is room, else below it; never past the page's sides.
    int px = sx - WIDTH / 2;
    // The right-hand limit is applied last, so it wins on a page too narrow for both margins.
    px = std::max(px, 10);
    px = std::min(px, ConstLibrary::gameWidth - WIDTH - 10);
    int py = sy - HEIGHT - 20;
    // For a point at y = 300 the box starts at 80, above it; for y = 200 it would start at -20, so
    // it goes below, at 220.
    if (py < 10) py = sy + 20;
    setPosition(px, py);
    show(true);
}

void ProjectConfirmatonTab::fitText(const std::string& str) {
    // Long news (a capture, the war help) would run onto the button at the full size.
    const double buttonHalf = A::TXS_INTERFACEBUTTONS.empty() || A::TXS_INTERFACEBUTTONS.front() == nullptr
                                  ? 28
                                  : A::TXS_INTERFACEBUTTONS.front()->height / 2.0;
    const double room = HEIGHT - buttonHalf - 4;
    projText.setFontSize(TEXT_SIZE);
    projText.showText(str);
    // Measures again after each step of two, so sizes run 24, 22 and so on to 12. The last size
    // stays set even if the text still does not fit.
    for (int sz = TEXT_SIZE - 2; sz >= MIN_TEXT_SIZE && projText.y() + projText.textBottom() > room;
         sz -= 2) {
        projText.setFontSize(sz);
    }
}

void ProjectConfirmatonTab::show(bool b) {
    setVisible(b);
}

bool ProjectConfirmatonTab::react2TouchEvent(const platform::TouchEvent& e) {
    if (!visible()) return false;
    if (e.getTouches(*this).empty()) return false;
    if (e.getTouch(acceptBtn, platform::TouchPhase::Began) != nullptr) show(false);
    // A touch beside the button is also reported as taken, so a caller can keep it from what lies
    // under the box.
    return true;
}
