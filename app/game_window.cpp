// game_window.cpp: the order of the assembly: the window's controls first, then the game that
// handles their events, then the widgets that show them.
#include "app/game_window.h"

#include "controls/qt/custom_widgets.h"
#include "platform/qt/qt_platform.h"
#include "window/control_table.h"

namespace vz {

namespace {

Form& built(Form& form, FormObserver* watch) {
    BuildWindow(form);
    if (watch) form.addObserver(watch);
    qt::registerCustomWidgets();
    return form;
}

} // namespace

GameWindow::GameWindow(const Platform& platform, FormObserver* watch)
    : game(built(form, watch), platform), mirror(form) {
    // Qt's own window service moves and shows the mirror's window.
    qtWindow_ = dynamic_cast<qt::QtWindow*>(platform.window);
    if (qtWindow_) qtWindow_->setWidget(mirror.window());
}

void GameWindow::startUp() {
    game.StartUp();
    if (!qtWindow_) mirror.window()->show();
}

} // namespace vz
