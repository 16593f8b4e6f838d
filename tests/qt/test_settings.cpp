// The language choice in the real per-user settings store, the user's language from QLocale,
// and the switch made through the real list widget.
#include "game/vendaria.h"
#include "lang/locale.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_platform.h"
#include "ui/control_table.h"
#include "ui/qt/mirror.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vz::test {
namespace {

// The store of each test lies in a temporary folder of its own. The folder goes away with
// the test, so a later test that forgets to set its own place cannot write into the
// user's real settings either.
class SettingsStore : public ::testing::Test {
protected:
    QTemporaryDir dir;
    qt::QtSettings store;
    fake::FakePlatform fakes;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }

    QString file() const { return dir.filePath("VendariaZUR/VendariaZUR.conf"); }
    QByteArray fileText() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const char* text) {
        QDir().mkpath(dir.filePath("VendariaZUR"));
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    Platform platform() {
        Platform p = fakes.platform();
        p.settings = &store;
        return p;
    }
};

TEST_F(SettingsStore, EverySwitchWritesTheChoiceToTheFileAndTheNextStartReadsIt) {
    EXPECT_TRUE(store.readable());
    EXPECT_EQ(store.read("Settings", "LangM"), std::nullopt);

    fakes.locale.language = "Croatian";
    {
        Form form;
        BuildWindow(form);
        Vendaria v(form, platform());
        v.StartUp();
        EXPECT_EQ(v.LanguageIndex(), 1);
        EXPECT_TRUE(fileText().contains("[Settings]\nLangM=1\n")) << fileText().toStdString();
        // Stored at once, not when the program ends.
        form.selectListItem(form.get("Combo1"), 0);
        EXPECT_TRUE(fileText().contains("[Settings]\nLangM=0\n")) << fileText().toStdString();
    }
    EXPECT_EQ(fakes.locale.asked, 1);

    // The next start takes the stored English and asks the Croatian locale nothing.
    Form form;
    BuildWindow(form);
    Vendaria v(form, platform());
    v.StartUp();
    EXPECT_EQ(v.LanguageIndex(), 0);
    EXPECT_EQ(fakes.locale.asked, 1);
    EXPECT_EQ(form.get("pomocic").caption(), "Help");
}

TEST_F(SettingsStore, AValueWrittenByHandIsReadAsItStands) {
    writeFile("[Settings]\nLangM=1\n");
    EXPECT_EQ(store.read("Settings", "LangM"), "1");
    EXPECT_EQ(store.read("Settings", "Other"), std::nullopt);
    EXPECT_TRUE(store.write("Settings", "LangM", "0"));
    EXPECT_EQ(store.read("Settings", "LangM"), "0");
}

TEST_F(SettingsStore, ADamagedFileMeansEnglishAndTheSwitchWritesItAfresh) {
    writeFile("[Settings\nLangM=1\n"); // the section is never closed
    EXPECT_FALSE(store.readable());
    fakes.locale.language = "Croatian";
    Form form;
    BuildWindow(form);
    Vendaria v(form, platform());
    v.StartUp();
    EXPECT_EQ(v.LanguageIndex(), 0);
    EXPECT_EQ(fakes.locale.asked, 0);
    EXPECT_TRUE(fileText().contains("[Settings]\nLangM=0\n")) << fileText().toStdString();
    qt::QtSettings nextRun;
    EXPECT_TRUE(nextRun.readable());
    EXPECT_EQ(nextRun.read("Settings", "LangM"), "0");
}

TEST_F(SettingsStore, TheListWidgetSwitchesTheWholeWindow) {
    fakes.locale.language = "Croatian";
    Form form;
    BuildWindow(form);
    Vendaria v(form, platform());
    qt::Mirror mirror(form);
    v.StartUp();
    mirror.window()->show();

    auto* list = qobject_cast<QComboBox*>(mirror.widget("Combo1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "Hrvatski");
    // A hovered flag shows the whole 12-character cell.
    EXPECT_EQ(mirror.widget("Zastava", 2)->toolTip(), "Haiti       ");
    EXPECT_EQ(mirror.widget("Nezastava", 6)->toolTip(), "Auto put    ");

    emit list->activated(0); // the player picks "English"
    EXPECT_EQ(v.LanguageIndex(), 0);
    EXPECT_EQ(list->currentText(), "English");
    EXPECT_EQ(mirror.widget("Nezastava", 6)->toolTip(), "Highway     ");
    EXPECT_TRUE(fileText().contains("LangM=0")) << fileText().toStdString();
}

TEST(QtLocaleService, GivesTheEnglishNameOfALanguageInTwoSteps) {
    qt::QtLocale l;
    const auto croatian = static_cast<std::uint32_t>(QLocale::Croatian);
    EXPECT_EQ(l.localeInfo(croatian, Locale::kEnglishLanguageName, {}), 9); // with its closing zero
    char small[4];
    EXPECT_EQ(l.localeInfo(croatian, Locale::kEnglishLanguageName, small), 0);
    EXPECT_EQ(lang::LocaleText(l, croatian, Locale::kEnglishLanguageName), "Croatian");
    EXPECT_EQ(lang::LocaleText(l, QLocale::German, Locale::kEnglishLanguageName), "German");
    EXPECT_EQ(lang::LocaleText(l, croatian, 4098), "");
    EXPECT_EQ(lang::LocaleText(l, 0, Locale::kEnglishLanguageName), "");
    EXPECT_EQ(lang::LocaleText(l, QLocale::C, Locale::kEnglishLanguageName), "");
    EXPECT_EQ(lang::LocaleText(l, QLocale::LastLanguage + 1u, Locale::kEnglishLanguageName), "");
}

} // namespace
} // namespace vz::test
