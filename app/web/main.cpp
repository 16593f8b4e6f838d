// main.cpp: the web page's front door: the browser's services, the game's window as a model
// and the web mirror that shows it on the page's canvas, assembled once. The page goes on
// running after main returns: from then on the page's events drive the game.
#include "game/game_model.h"
#include "lang/texts.h"
#include "platform/web/web_platform.h"
#include "ui/web/mirror.h"

namespace {

struct Page {
    vz::web::WebPlatform services;
    vz::GameModel model{services.platform()};
    vz::web::Mirror mirror{model.form};

    Page() {
        services.pump.dispatch = [this] { mirror.dispatchPending(); };
        services.pump.paint = [this] { mirror.paint(); };
        // The page speaks the game's language: "en", or "hr" for Croatian.
        mirror.language = [this] { return std::string(model.game.LanguageIndex() == 1 ? "hr" : "en"); };
        services.process.farewell = [this] {
            const int li = model.game.LanguageIndex();
            return vz::web::WebProcess::Farewell{vz::lang::text(vz::lang::Txt::PageGameEnded, li),
                                                 vz::lang::text(vz::lang::Txt::PagePlayAgain, li)};
        };
    }
};

} // namespace

int main() {
    static Page page; // lives as long as the page
    page.model.game.StartUp();
    page.mirror.paint();
    return 0;
}
