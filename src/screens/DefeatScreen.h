#pragma once

#include "MultilangTextField.h"
#include "gui/PicInterfaceButton.h"
#include "gui/ScoreHistoryInformer.h"
#include "screens/GeneralScreen.h"

#include <memory>

// After a game: its score, the best score and the history graph, a restart and the way back.
class DefeatScreen : public GeneralScreen {
public:
    DefeatScreen();

    // Scores and graph are brought up to date before every change to this page.
    void updateViewBeforeTransition() override;

    ScoreHistoryInformer historyGraph;
    std::unique_ptr<MultilangTextField> captionLine;
    std::unique_ptr<MultilangTextField> lastScoreLine;
    std::unique_ptr<MultilangTextField> bestScoreLine;
    PicInterfaceButton backButton;
    PicInterfaceButton restartButton;

private:
    void onTouch(const platform::Event& e);
};
