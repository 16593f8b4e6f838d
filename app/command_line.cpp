// command_line.cpp: --help, --version and refusals, without a display: no QApplication exists
// yet, so the texts are printed here rather than by QCommandLineParser's own show functions,
// which would need one.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace vz {

namespace {

// What Qt itself takes from the command line (QCoreApplication, QGuiApplication, QApplication
// and the X11 platform), with the value each one takes, if any. They are accepted here so that
// they still reach Qt, and --help-all lists them.
struct QtOption {
    const char* name;
    const char* value; // null for an option without a value
    const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "The window system to run on: xcb (X11), wayland, offscreen."},
    {"platformpluginpath", "path", "A further folder of window-system plugins."},
    {"platformtheme", "name", "The desktop theme plugin Qt follows."},
    {"plugin", "name", "Loads a further input plugin (such as evdevtouch)."},
    {"qwindowgeometry", "geometry", "The window's place, as WIDTHxHEIGHT+X+Y; its size stays."},
    {"qwindowicon", "icon", "The window's icon."},
    {"qwindowtitle", "title", "The window's title on the task bar."},
    {"reverse", nullptr, "Lays widgets out from right to left."},
    {"session", "id", "Restores a session of the desktop's session manager."},
    {"display", "host:display[.screen]", "The X display to run on (X11)."},
    {"geometry", "geometry", "As -qwindowgeometry (X11)."},
    {"name", "name", "The window's instance name, the first part of its class (X11)."},
    {"title", "title", "As -qwindowtitle (X11)."},
    {"visual", "id", "The X visual to draw with (X11)."},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard (X11)."},
    {"dograb", nullptr, "Grabs them even under a debugger (X11)."},
    {"style", "style", "The widget style (such as Fusion)."},
    {"stylesheet", "file", "A Qt style sheet for the widgets."},
    {"widgetcount", nullptr, "Prints at the end how many widgets were left."},
    {"qmljsdebugger", "port:port[,block]", "Qt's QML debugger (the game has no QML)."},
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Qt's options, one a line, laid out as the parser lays out the game's own.
QString qtOptionsHelp() {
    QStringList names;
    qsizetype width = 0;
    for (const QtOption& o : kQtOptions) {
        QString name = QStringLiteral("-") + QString::fromLatin1(o.name);
        if (o.value) name += QStringLiteral(" <%1>").arg(QString::fromLatin1(o.value));
        width = std::max(width, name.size());
        names << name;
    }
    QString text = QStringLiteral("\nQt's own options, handed to Qt:\n");
    for (qsizetype i = 0; i < names.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                    .arg(names[i], -static_cast<int>(width))
                    .arg(kQtOptions[i].description);
    return text;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program =
        arguments.isEmpty() ? QStringLiteral("vendaria") : QFileInfo(arguments[0]).fileName();

    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-platform wayland").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Vendaria ZUR: a hot-seat property-trading board game for two to four players.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption& o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.value) option.setValueName(QString::fromLatin1(o.value));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.errorText()));
        return 2;
    }
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(help) || helpAll) {
        QString text = parser.helpText();
        // Without a running application the parser cannot know the program's name.
        text.replace(QStringLiteral("<executable_name>"), program);
        text += helpAll
                    ? qtOptionsHelp()
                    : QStringLiteral("\nQt's own options, such as -platform and -style, are handed to Qt; "
                                     "--help-all lists them.\n");
        print(stdout, text);
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Vendaria ZUR %1\n").arg(QStringLiteral(VZ_VERSION)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("%1: unexpected argument '%2'\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}

} // namespace vz
