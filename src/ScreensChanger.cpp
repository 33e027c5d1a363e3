/*
 * Replaces the page on the root in stages that tweener events chain together. startAnimatingChange
 * puts pictures of both pages on the root and slides them, the end of the slide starts the bounce,
 * and the end of the bounce installs the live page. isChanging holds from the first stage to the
 * last, and StarApp turns page requests away meanwhile.
 */
#include "ScreensChanger.h"

#include "ConstLibrary.h"
#include "screens/GeneralScreen.h"

ScreensChanger::ScreensChanger(platform::Sprite& rtCont, platform::Renderer& renderer)
    : root_(rtCont),
      oldTexture_(renderer, ConstLibrary::gameWidth, ConstLibrary::gameHeight),
      newTexture_(renderer, ConstLibrary::gameWidth, ConstLibrary::gameHeight),
      oldImage_(&oldTexture_.texture()),
      newImage_(&newTexture_.texture()) {
    // Snapshots are never touch targets: the pages under them are off the root anyway.
    oldImage_.setTouchable(false);
    cover_.setTouchable(false);
    cover_.addChild(&newImage_);
    oldTween_.setTwnMode(UltimateTweener::MODE_ACCELERATE);
    newTween_.setTwnMode(UltimateTweener::MODE_ACCELERATE);
    jumpTween_.setTwnMode(UltimateTweener::MODE_THEREANDBACK);
    newTween_.addEventListener(UltimateTweener::COMPLETE,
                               [this](const platform::Event&) { onSlideComplete(); });
    jumpTween_.addEventListener(UltimateTweener::COMPLETE,
                                [this](const platform::Event&) { onJumpComplete(); });
}

void ScreensChanger::startAnimatingChange(GeneralScreen* pgOld, GeneralScreen* pgNew,
                                          const std::string& dir) {
    if (pgOld == nullptr || pgNew == nullptr) return;
    isChanging = true;
    oldPage_ = pgOld;
    newPage_ = pgNew;
    direction_ = dir;
    const int h = ConstLibrary::gameHeight;

    // Must come before the drawing below: the snapshot stands in for the page until the bounce
    // ends.
    pgNew->updateViewBeforeTransition();
    pgOld->enableControls(false);

    oldTexture_.clear();
    oldTexture_.draw(*pgOld);
    newTexture_.clear();
    newTexture_.draw(*pgNew);

    oldImage_.setPosition(0, 0);
    newImage_.setPosition(0, 0);
    newImage_.setHeight(h);
    const bool down = dir == "dirDown";
    // Going up, the cover moves from h to 0 while the old picture moves from 0 to -h: equal
    // distances in equal steps, so their edges stay joined.
    cover_.setPosition(0, down ? -h : h);
    const int oldTarget = down ? h : -h;

    root_.addChild(&oldImage_);
    pgOld->removeFromParent();
    root_.addChild(&cover_);

    oldTween_.tweenItem2State(&oldImage_, SLIDE_STEPS, 0, oldTarget);
    newTween_.tweenItem2State(&cover_, SLIDE_STEPS, 0, 0);
}

void ScreensChanger::onSlideComplete() {
    // The top rises by 100 while the height grows by 100, so the bottom edge stays at gameHeight.
    jumpTween_.tweenItem2State(&newImage_, JUMP_STEPS, UltimateTweener::KEEP,
                               static_cast<int>(newImage_.y()) - JUMP_HEIGHT, UltimateTweener::KEEP,
                               ConstLibrary::gameHeight + JUMP_HEIGHT);
}

void ScreensChanger::onJumpComplete() {
    GeneralScreen* page = newPage_;
    page->setPosition(0, 0);
    root_.addChild(page);
    page->startAfterChangeAnimations();
    page->enableControls(true);
    cover_.removeFromParent();
    oldImage_.removeFromParent();
    oldPage_ = newPage_ = nullptr;
    // Cleared last, so a page request made while the new page starts up is still refused.
    isChanging = false;
}
