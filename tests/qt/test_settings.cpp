// The language choice in the real per-user settings store, the user's language from QLocale,
// and the switch made through the real list widget.
#include "app/game_window.h"
#include "lang/locale.h"
#include "platform/fake/fakes.h"
#include "platform/qt/qt_platform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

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
    void writeFile(const QByteArray& text) {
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
        GameModel m(platform());
        Form& form = m.form;
        Vendaria& v = m.game;
        v.StartUp();
        EXPECT_EQ(v.LanguageIndex(), 1);
        EXPECT_TRUE(fileText().contains("[Settings]\nLangM=1\n")) << fileText().toStdString();
        // Stored at once, not when the program ends.
        form.selectListItem(form.get("Combo1"), 0);
        EXPECT_TRUE(fileText().contains("[Settings]\nLangM=0\n")) << fileText().toStdString();
    }
    EXPECT_EQ(fakes.locale.asked, 1);

    // The next start takes the stored English and asks the Croatian locale nothing.
    GameModel m(platform());
    Form& form = m.form;
    Vendaria& v = m.game;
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

// A few kilobytes of junk: binary bytes, lines without a key, a section left open, and a
// stored Croatian choice among them that must not survive.
QByteArray junk() {
    QByteArray j = "[General]\nwindow=1\n[Settings\nLangM=1\n";
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        j += static_cast<char>(x & 0xFF);
    }
    return j + "\n[Settings]\nLangM=1\nno key here\n";
}

TEST_F(SettingsStore, ADamagedFileMeansEnglishAndTheSwitchWritesItAfresh) {
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"a section never closed", "[Settings\nLangM=1\n"},
        {"junk", junk()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        writeFile(k.text);
        qt::QtSettings damaged;
        EXPECT_FALSE(damaged.readable());
        fakes.locale.language = "Croatian";
        fakes.locale.asked = 0;
        Platform p = platform();
        p.settings = &damaged;
        GameModel m(p);
        Form& form = m.form;
        Vendaria& v = m.game;
        v.StartUp();
        EXPECT_EQ(v.LanguageIndex(), 0);
        EXPECT_EQ(fakes.locale.asked, 0);
        // Nothing of the junk is carried along: a clean file with the one key.
        EXPECT_EQ(fileText(), QByteArray("[Settings]\nLangM=0\n"));

        // From then on the store reads again, in this run and the next.
        EXPECT_TRUE(damaged.readable());
        form.selectListItem(form.get("Combo1"), 1);
        EXPECT_EQ(fileText(), QByteArray("[Settings]\nLangM=1\n"));
        form.click(form.get("Pocetak"));
        form.click(form.get("novaigra"));
        EXPECT_EQ(v.LanguageIndex(), 1);
        qt::QtSettings nextRun;
        EXPECT_TRUE(nextRun.readable());
        EXPECT_EQ(nextRun.read("Settings", "LangM"), "1");
    }
}

// Root may write anywhere, whatever a file's permissions say; the read-only places need a
// writer they bind, so the test's thread gives up that power while this object lives (the
// capabilities are the thread's own). Nothing to give up for a normal user.
class BoundByPermissions {
  public:
    BoundByPermissions() { override(false); }
    ~BoundByPermissions() { override(true); }
    BoundByPermissions(const BoundByPermissions&) = delete;
    BoundByPermissions& operator=(const BoundByPermissions&) = delete;

  private:
    static void override(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0) return;
        const std::uint32_t bit = 1u << (CAP_DAC_OVERRIDE % 32);
        auto& d = data[CAP_DAC_OVERRIDE / 32];
        d.effective = on ? d.effective | (d.permitted & bit) : d.effective & ~bit;
        ::syscall(SYS_capset, &header, data);
    }
};

// Damaged files of every kind, read by QSettings with or without complaint, lying where the
// store looks, behind a symbolic link or in a folder that is read-only: after a switch the
// file holds the choice and nothing else, and a link stays a link with the clean file behind
// it. A file that is read-only itself stays as it is, and the choice holds for the run.
TEST_F(SettingsStore, AfterASwitchTheFileHoldsTheChoiceAndNothingElse) {
    QByteArray randomBytes;
    std::uint32_t x = 88675123u;
    for (int i = 0; i < 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        randomBytes += static_cast<char>(x & 0xFF);
    }
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"no file", {}},
        {"an empty file", ""},
        {"random bytes", randomBytes},
        {"zero bytes before the group", QByteArray(1000, '\0') + "[Settings]\nLangM=1\n"},
        {"other groups and keys", "[General]\nLangM=1\nwindow=3\n[Settings]\nLangM=1\nOther=x\n"},
        {"a key without a group, written by hand", "LangM=1\n"},
        {"a section never closed", "[Settings\nLangM=1\n"},
        {"junk", junk()},
    };
    enum class Place { InItsFolder, BehindALink, InAReadOnlyFolder, ReadOnlyItself };
    const struct {
        Place place;
        const char* what;
    } places[] = {{Place::InItsFolder, ""},
                  {Place::BehindALink, ", behind a link"},
                  {Place::InAReadOnlyFolder, ", in a read-only folder"},
                  {Place::ReadOnlyItself, ", read-only in a read-only folder"}};
    const QString folder = dir.filePath("VendariaZUR");
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const auto& k : cases) {
        for (const auto& where : places) {
            SCOPED_TRACE(std::string(k.what) + where.what);
            QDir().mkpath(folder);
            QFile::setPermissions(folder, writable);
            QFile::remove(file());
            const QString target = dir.filePath("elsewhere.conf");
            QFile::remove(target);
            const bool linked = where.place == Place::BehindALink;
            if (linked) {
                ASSERT_TRUE(QFile::link(target, file()));
            }
            if (!k.text.isNull()) {
                QFile f(linked ? target : file());
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(k.text);
            }
            if (where.place == Place::ReadOnlyItself) QFile::setPermissions(file(), QFile::ReadOwner);
            if (where.place >= Place::InAReadOnlyFolder)
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            // Written in place where the file can be, however the folder is.
            const bool stored = where.place == Place::InItsFolder || where.place == Place::BehindALink ||
                                (where.place == Place::InAReadOnlyFolder && !k.text.isNull());

            BoundByPermissions bound;
            qt::QtSettings damaged;
            Platform p = platform();
            p.settings = &damaged;
            GameModel m(p);
            Form& form = m.form;
            Vendaria& v = m.game;
            v.StartUp();
            // A switch to the other language and back again.
            int choice = 0;
            for (int i = 0; i < 2; ++i) {
                choice = 1 - v.LanguageIndex();
                form.selectListItem(form.get("Combo1"), choice);
                EXPECT_EQ(v.LanguageIndex(), choice);
                if (stored)
                    EXPECT_EQ(fileText().toStdString(), "[Settings]\nLangM=" + std::to_string(choice) + "\n");
                else
                    EXPECT_TRUE(fileText() == k.text) << "the file that cannot be written changed";
            }
            EXPECT_EQ(QFileInfo(file()).isSymLink(), linked);
            if (stored) {
                qt::QtSettings nextRun;
                EXPECT_TRUE(nextRun.readable());
                EXPECT_EQ(nextRun.read("Settings", "LangM"), std::to_string(choice));
            }
        }
    }
    QFile::setPermissions(folder, writable);
}

TEST_F(SettingsStore, TheListWidgetSwitchesTheWholeWindow) {
    fakes.locale.language = "Croatian";
    GameWindow window(platform());
    window.startUp();
    Vendaria& v = window.game;
    qt::Mirror& mirror = window.mirror;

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
