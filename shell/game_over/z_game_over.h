#pragma once
// The zombie game's game-over screen: the base screen plus the lost and
// won labels, the head-shot count, the level-end advert flow and a continue
// that moves on to the next level.
//
// ContinueScene is a format: {0} is the selected world's number and {1} the
// number of the level continued to ("Menu{0}", "Level{1}"). After the last
// level of the game, Continue goes to FinalScene instead.

#include "shell/game_over/game_over.h"

class Z_GameOver : public GameOver {
    ZS_COMPONENT(Z_GameOver)
public:
    std::string FinalScene = "ThemeMenu";

    void Fields(Engine::FieldVisitor& v) override;
    void Show(bool isWon) override;
    void Continue() override;
    void FacebookShare() override;

private:
    // The level-end advert flow; a won level is completed once more after it.
    void ReportToLevelEnd(const Level* level, bool isWon);
};
