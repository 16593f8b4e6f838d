// main.cpp of the snapshot tool: renders the game's window offscreen into PNG files, one
// per named state and language, to look at the whole window as a player sees it.
//
//   snapshot [--out DIR] [--scale RATIO] [--artwork DIR] [--list] [STATE...]
//
// Files are named LANG_STATE.png (en_play_board.png, hr_help.png); with --scale they show
// the window as a screen of that density does (2, or a desktop's 1.25, 1.5, 1.75), named
// LANG_STATE@2x.png, LANG_STATE@1.25x.png.
#include "app/game_window.h"
#include "tools/snapshot/states.h"
#include "ui/qt/pictures.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QString out = "snapshots";
    QString artworkDir;
    double scale = 1;
    bool list = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--scale" && i + 1 < argc)
            scale = std::atof(argv[++i]);
        else if (a == "--artwork" && i + 1 < argc)
            artworkDir = argv[++i];
        else if (a == "--list")
            list = true;
        else if (a == "--help" || a == "-h") {
            std::puts("snapshot [--out DIR] [--scale RATIO] [--artwork DIR] [--list] [STATE...]");
            return 0;
        } else
            only.push_back(a);
    }
    if (!(scale >= 0.5 && scale <= 4)) {
        std::fprintf(stderr, "snapshot: --scale takes a ratio from 0.5 to 4\n");
        return 2;
    }
    const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
    if (list) {
        for (const auto& s : vz::snapshot::states())
            std::printf("%-18s %s\n", s.name, s.what);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scale != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    vz::qt::registerFonts();
    if (!artworkDir.isEmpty()) vz::qt::setArtworkDirectory(artworkDir);
    QDir().mkpath(out);

    int written = 0;
    for (const auto& state : vz::snapshot::states()) {
        if (!only.empty() && std::find(only.begin(), only.end(), state.name) == only.end()) continue;
        for (int li : {0, 1}) {
            vz::fake::FakePlatform fakes;
            vz::GameWindow window(vz::snapshot::inLanguage(fakes, li));
            window.startUp();
            vz::snapshot::Scene scene(fakes, window);
            state.setUp(scene);
            QApplication::processEvents();
            QPixmap shot = window.mirror.window()->grab();
            QString file = QString("%1/%2_%3%4.png").arg(out, li ? "hr" : "en", state.name, suffix);
            if (!shot.save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d pictures in %s\n", written, qPrintable(out));
    return 0;
}
