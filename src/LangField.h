#pragma once

// A text field that redraws itself when the game language changes. Fields register with
// ConstLibrary while they live, so a language switch reaches every one on screen or off.
class LangField {
public:
    virtual ~LangField() = default;
    // Shows a phrase shown by text id in the new language; a plain text is drawn again unchanged.
    virtual void updateLang() = 0;
};
