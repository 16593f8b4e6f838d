// command_line.cpp: --help, --version and refusals, without a display: no QApplication exists
// yet, so the texts are printed here rather than by QCommandLineParser's own show functions,
// which would need one.
#include "app/command_line.h"

#include "lang/version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace vz {

namespace {

// What QGuiApplication and QApplication take from the command line themselves, with whether
// each one takes a value. They are accepted here so that they still reach Qt.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {{"platform", true},        {"platformpluginpath", true},
                                   {"platformtheme", true},   {"plugin", true},
                                   {"qwindowgeometry", true}, {"qwindowicon", true},
                                   {"qwindowtitle", true},    {"reverse", false},
                                   {"session", true},         {"display", true},
                                   {"geometry", true},        {"name", true},
                                   {"title", true},           {"visual", true},
                                   {"ncols", true},           {"cmap", false},
                                   {"nograb", false},         {"dograb", false},
                                   {"sync", false},           {"style", true},
                                   {"stylesheet", true},      {"widgetcount", false},
                                   {"qmljsdebugger", true}};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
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
        if (o.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.errorText()));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        // Without a running application the parser cannot know the program's name.
        text.replace(QStringLiteral("<executable_name>"), program);
        text += QStringLiteral("\nQt's own options are handed to Qt:");
        for (const QtOption& o : kQtOptions)
            text += QStringLiteral(" -") + QString::fromLatin1(o.name);
        text += QStringLiteral(".\n");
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
