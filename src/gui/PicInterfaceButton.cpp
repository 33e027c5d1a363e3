/*
 * Builds a centred icon with an optional caption. The click pulse scales the icon alone, so the
 * caption keeps its size.
 */
#include "gui/PicInterfaceButton.h"

#include "AssetsSelector.h"

PicInterfaceButton::PicInterfaceButton(int frid, int ax, int ay)
    : icon(std::make_unique<platform::MovieClip>(&AssetsSelector::AssetsClass::TXS_BICONS)) {
    icon->setCurrentFrame(frid);
    // The centre pivot lets the pulse grow evenly to all sides.
    if (const platform::Texture* t = icon->texture()) {
        icon->setPivotX(t->width / 2.0);
        icon->setPivotY(t->height / 2.0);
    }
    addChild(icon.get());
    setTouchGroup(true);
    setPosition(ax, ay);
    pulseTween.setTwnMode(UltimateTweener::MODE_THEREANDBACK);
}

void PicInterfaceButton::addCaption(const std::string& txt) {
    // Without art the caption gets size 0.
    const platform::Texture* t = icon->texture();
    const int w = t ? t->width : 0;
    const int h = t ? t->height : 0;
    caption = std::make_unique<platform::TextField>(w, h, txt, CAPTION_FONT, CAPTION_SIZE, CAPTION_COLOR);
    // The caption is placed by its corner: over an 80 by 60 icon it goes to -40, -30.
    caption->setPosition(-w / 2.0, -h / 2.0);
    caption->setTouchable(false);
    addChild(caption.get());
}

void PicInterfaceButton::animateClick() {
    // The tween has to stop before its leftover scale is reset.
    pulseTween.cancelTweening();
    if (icon->scaleX() > 1) icon->setScale(1);
    pulseTween.tweenItem2State(icon.get(), PULSE_STEPS, UltimateTweener::KEEP, UltimateTweener::KEEP,
                               UltimateTweener::KEEP, UltimateTweener::KEEP, UltimateTweener::KEEP,
                               UltimateTweener::KEEP, PULSE_SCALE);
}
