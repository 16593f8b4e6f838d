// game_window.cpp: the mirror over the window's model.
#include "app/game_window.h"

#include "platform/qt/qt_platform.h"

namespace vz {

GameWindow::GameWindow(const Platform& platform, FormObserver* watch)
    : GameModel(platform, watch), mirror(form) {
    // Qt's own window service moves and shows the mirror's window.
    qtWindow_ = dynamic_cast<qt::QtWindow*>(platform.window);
    if (qtWindow_) qtWindow_->setWidget(mirror.window());
}

void GameWindow::startUp() {
    game.StartUp();
    if (!qtWindow_) mirror.window()->show();
}

} // namespace vz
