/*
 * Checks the settings store on real INI files: where the file lives, how texts survive a round
 * trip, and what happens with bad values, malformed files and unwritable paths. Each test gets its
 * own temporary folder, and most write through one store and read through a new one, so the result
 * has to come from the file. Ini_Env joins the store to the application's load and save
 * procedures, Reg_GetSetting and Reg_SaveSetting. A malformed file may be replaced without a word,
 * but a failed write has to show as a failed Sync and one warning.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <random>

#include "files/settings_keys.h"
#include "files/settings_store_procedures.h"
#include "platform/qt_settings_store.h"
#include "support/fakes.h"
#include "support/setting_values.h"

namespace marvok {
namespace {

// The marker text keeps a file that cannot be opened distinct from an empty one.
std::string Read_File(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
}

// Opening replaces any earlier content, and the file is closed on return, so a store opened next
// sees all the bytes. A failed ASSERT leaves this helper but not the calling test.
void Write_File(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Sets MARVOK_HOME for one test and puts it back afterwards.
class Marvok_Home {
public:
    // Both members are filled before the body overwrites the variable. had_ is needed because
    // qgetenv gives an empty result for an unset variable as well as for an empty one.
    explicit Marvok_Home(const QString& path) : had_(qEnvironmentVariableIsSet("MARVOK_HOME")),
                                                 old_(qgetenv("MARVOK_HOME")) {
        qputenv("MARVOK_HOME", path.toUtf8());
    }
    ~Marvok_Home() {
        if (had_) qputenv("MARVOK_HOME", old_);
        else qunsetenv("MARVOK_HOME");
    }

private:
    bool had_;
    QByteArray old_;
};

// A test environment whose settings go to an INI file.
struct Ini_Env : testing::Test_Env {
    // S.Settings points at this object's own Store, so an Ini_Env must not be copied: the copy
    // would still use the first one's store.
    explicit Ini_Env(const QString& file) : Store(file) {
        S.Settings = &Store;
        Parent.SoundOn = false;
    }
    // Loads in stages: the rows marked Splash, then those marked Initialisation, then the rest
    // through Reg_GetSetting. Tests that compare the whole key table need all three.
    void Read_Everything() {
        for (Setting_Reader reader : {Setting_Reader::Splash, Setting_Reader::Initialisation}) {
            for (const Setting_Key& row : Setting_Keys()) {
                if (row.Read_By == reader) Read_Setting(d(), S, row.Name);
            }
        }
        Reg_GetSetting(d(), S);
    }
    Qt_Settings_Store Store;
};

class Qt_Settings_Store_Test : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString File() const { return dir_.filePath("Marvok.ini"); }
    QTemporaryDir dir_;
};

TEST_F(Qt_Settings_Store_Test, TheFileIsMarvokIniUnderMarvokHomeElseInTheUsersConfigurationFolder) {
    {
        Marvok_Home home(dir_.path());
        EXPECT_EQ(Settings_File_Path(), File());
        EXPECT_EQ(Qt_Settings_Store().Location(), File().toStdString());
    }
    {
        // The variable is set but empty, and this counts as not set.
        Marvok_Home home("");
        EXPECT_TRUE(Settings_File_Path().endsWith("/Marvok/Marvok.ini")) << Settings_File_Path().toStdString();
    }
}

TEST_F(Qt_Settings_Store_Test, SavingAtExitWritesTheStartupAndToolbarSections) {
    Marvok_Home home(dir_.path());
    Ini_Env env(Settings_File_Path());
    env.Parent.Toolbar_Layout = "File_New|-|Mode";

    Reg_SaveSetting(env.d(), env.S);

    // The environment and its store are still alive here, so the text must have reached the disk
    // during the save itself.
    const std::string text = Read_File(File());
    EXPECT_NE(text.find("[Startup]"), std::string::npos);
    EXPECT_NE(text.find("[Toolbar]"), std::string::npos);
    EXPECT_NE(text.find("Minor=361"), std::string::npos);
    EXPECT_NE(text.find("Reg_WorkSize=False"), std::string::npos);
    // Saving at exit leaves this key out; a later test writes it separately.
    EXPECT_EQ(text.find("Marvok_Terminate_Value"), std::string::npos);
    EXPECT_EQ(Qt_Settings_Store(File()).Read("Toolbar", "1"), "File_New|-|Mode");
}

struct Text_Case {
    const char* name;
    const char* text;
};

class Ini_Text : public Qt_Settings_Store_Test, public ::testing::WithParamInterface<Text_Case> {};

// The first store is synced and destroyed before the second one opens the file.
TEST_P(Ini_Text, ReadsBackUnchanged) {
    {
        Qt_Settings_Store store(File());
        store.Write("Startup", "Process_Start", GetParam().text);
        ASSERT_TRUE(store.Sync());
    }
    // Read gives an optional, so the empty text has to come back as a present, empty value and not
    // as nullopt.
    EXPECT_EQ(Qt_Settings_Store(File()).Read("Startup", "Process_Start"), std::string(GetParam().text));
}

// Many of these texts mean something in Qt's INI format: a comma separates list items, a leading
// '@' marks an encoded value, and a semicolon starts a comment. Unescaped, they would come back
// changed.
INSTANTIATE_TEST_SUITE_P(
    Texts, Ini_Text,
    ::testing::Values(Text_Case{"LineBreaks", "M66;\r\nG90;\r\nF500;"}, Text_Case{"Comma", "a,b"},
                      Text_Case{"CommaAlone", ","}, Text_Case{"AtVariant", "@Variant(1)"}, Text_Case{"AtAlone", "@"},
                      Text_Case{"AtAt", "@@x"}, Text_Case{"Empty", ""}, Text_Case{"Blanks", " blanks "},
                      Text_Case{"Quotes", "\"quoted\""}, Text_Case{"EqualsSign", "x=y"},
                      Text_Case{"Semicolon", ";not a comment"}, Text_Case{"Hash", "#nor this"},
                      Text_Case{"Backslash", "back\\slash"}, Text_Case{"Japanese", "ｱｲｳ 加工"},
                      Text_Case{"Tab", "tab\there"}),
    [](const auto& info) { return std::string(info.param.name); });

// Section and key names both have to match in case; a mismatch reads as a missing key.
TEST_F(Qt_Settings_Store_Test, KeysKeepTheirLetterCase) {
    {
        Qt_Settings_Store store(File());
        store.Write("Startup", "GridRate", "0.5");
        ASSERT_TRUE(store.Sync());
    }
    Qt_Settings_Store store(File());
    EXPECT_EQ(store.Read("Startup", "GridRate"), "0.5");
    EXPECT_EQ(store.Read("Startup", "gridrate"), std::nullopt);
    EXPECT_EQ(store.Read("startup", "GridRate"), std::nullopt);
    EXPECT_NE(Read_File(File()).find("GridRate=0.5"), std::string::npos);
}

TEST_F(Qt_Settings_Store_Test, AHandEditedValueWithCommasIsOneText) {
    // Qt parses the unquoted L91,00,x as a list of three items, so the store has to join them with
    // commas again.
    Write_File(File(), "[Startup]\nMetalBeamON=L91,00,x\nSequenceNoWord=N\n");
    Qt_Settings_Store store(File());
    EXPECT_EQ(store.Read("Startup", "MetalBeamON"), "L91,00,x");
    EXPECT_EQ(store.Read("Startup", "SequenceNoWord"), "N");
    EXPECT_EQ(store.Read("Startup", "Missing"), std::nullopt);
}

// A refused value does not stop the read: GridRate=0 falls back to 1 and the speed "fast" to 1000,
// while WorkSize_mm=800 from the same file is taken. The lower-case "true" of Reg_WorkSize is
// accepted as well.
TEST_F(Qt_Settings_Store_Test, SeveralBadValuesTakeTheirDefaultsAndTheRestIsRead) {
    Write_File(File(),
               "[Startup]\n"
               "Reg_GridRate=True\n"
               "GridRate=0\n"
               "Reg_WorkSize=true\n"
               "WorkSize_mm=800\n"
               "TraceSpeed_value=fast\n"
               "Toolbar_Align=4\n"
               "MetalBeamON=L9200\n"
               "OP_Circle_process_option2=7\n"
               "SequenceNoPlace=6\n"
               "Process_Metal=0\n");
    Ini_Env env(File());

    Reg_GetSetting(env.d(), env.S);

    EXPECT_EQ(env.d().GridRate, 1.0f);
    EXPECT_EQ(env.d().WorkSize_mm, 800.0f);
    EXPECT_EQ(env.d().TraceSpeed_value, 1000);
    EXPECT_EQ(env.Parent.Bar_Align(Main_Bar::MarvokCoolBar), 1);
    EXPECT_EQ(env.d().MetalBeamON, "L9200");
    EXPECT_EQ(env.Numerical_Input.ComboOption[8], 0);
    EXPECT_EQ(env.d().SequenceNoPlace, 6);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Process_Plastic));
    // The order of the notes is part of the check and does not follow the file: GridRate stands
    // before Toolbar_Align there but comes after it here.
    EXPECT_EQ(env.d().Refused_Settings, (std::vector<Refused_Setting_Note>{{"Toolbar_Align", "4"},
                                                                           {"OP_Circle_process_option2", "7"},
                                                                           {"GridRate", "0"},
                                                                           {"TraceSpeed_value", "fast"}}));
}

TEST_F(Qt_Settings_Store_Test, AFileThatCannotBeWrittenFailsTheSyncAndTheExitWarnsOnce) {
    // A plain file stands where the path needs a folder, so the settings file cannot be created.
    Write_File(dir_.filePath("blocker"), "a file, not a folder");
    Ini_Env env(dir_.filePath("blocker/Marvok/Marvok.ini"));
    env.Messages.Expect("警告");

    Reg_SaveSetting(env.d(), env.S);

    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("blocker/Marvok/Marvok.ini"), std::string::npos);
    EXPECT_EQ(Read_File(dir_.filePath("blocker")), "a file, not a folder");
}

// A file the reader could not parse is rewritten whole at the end: that is a
// success, whatever the read found, and no warning is shown.
struct Malformed_Case {
    const char* name;
    // A std::string keeps zero bytes, at which a C string would end.
    std::string bytes;
};

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string Random_Bytes(std::size_t count) {
    std::mt19937 random(38);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

class Malformed_Ini : public Qt_Settings_Store_Test, public ::testing::WithParamInterface<Malformed_Case> {};

TEST_P(Malformed_Ini, IsRewrittenWholeAtTheEndWithoutAWarning) {
    Write_File(File(), GetParam().bytes);
    {
        // Sections are parsed when a key of them is first asked for.
        QSettings read(File(), QSettings::IniFormat);
        read.allKeys();
        // Confirms that Qt itself rejects the file; a case it could parse would prove nothing
        // about the rewrite.
        ASSERT_EQ(read.status(), QSettings::FormatError);
    }
    {
        Ini_Env env(File());
        // Reading first makes the store meet the format error before it has to write.
        env.Read_Everything();
        Reg_SaveSetting(env.d(), env.S);
        EXPECT_TRUE(env.Messages.Shown.empty());
        // Reg_SaveSetting does not write this key, so it is added by hand before the check of the
        // whole key table.
        env.Store.Write("Startup", "Marvok_Terminate_Value", "0");
        EXPECT_TRUE(env.Store.Sync());
    }
    const QSettings stored(File(), QSettings::IniFormat);
    for (const Setting_Key& row : Setting_Keys()) {
        EXPECT_TRUE(stored.contains(QString::fromStdString(std::string(row.Section) + "/" + row.Name))) << row.Name;
    }
    EXPECT_EQ(stored.value("Startup/Marvok_Terminate_Value").toString(), "0");
}

INSTANTIATE_TEST_SUITE_P(Files, Malformed_Ini,
                         ::testing::Values(Malformed_Case{"SectionHeadUnclosed", "[Startup\n"},
                                           Malformed_Case{"RandomBytes", Random_Bytes(600)},
                                           Malformed_Case{"LineWithoutEquals", "[Startup]\nGridRate\nMajor=1\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A format fault of the read must not hide a write that failed: the values
// are not in the file, so the sync fails and the end warns once.
TEST_F(Qt_Settings_Store_Test, AMalformedFileThatCannotBeReplacedStillFailsTheSync) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("store"));
    const QString file = dir_.filePath("store/Marvok.ini");
    Write_File(file, "[Startup\n");
    Ini_Env env(file);
    // The malformed content has to be read while the file still exists, so that the format error
    // comes before the write failure.
    env.Read_Everything();
    // The folder gives way to a plain file (a root user can write into any
    // folder, whatever its mode): the file cannot be written now.
    ASSERT_TRUE(QDir(dir_.filePath("store")).removeRecursively());
    Write_File(dir_.filePath("store"), "a file, not a folder");
    env.Messages.Expect("警告");

    Reg_SaveSetting(env.d(), env.S);

    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("store/Marvok.ini"), std::string::npos);
    // A further sync must fail too, since the values still have nowhere to go.
    EXPECT_FALSE(env.Store.Sync());
}

TEST_F(Qt_Settings_Store_Test, EverySettingComesBackEqualThroughTheFile) {
    for (uint32_t seed : {31u, 32u}) {
        // Without this, the second seed would start from the first seed's file, and a value
        // missing from the new save could go unnoticed.
        QFile::remove(File());
        Ini_Env first(File());
        testing::Set_Every_Setting_Away_From_Default(first.d(), first.S, seed, testing::Switches::All_On);
        Reg_SaveSetting(first.d(), first.S);

        Ini_Env second(File());
        second.Read_Everything();

        for (const Setting_Key& row : Setting_Keys()) {
            // Rows not written at exit cannot come back through the file and are left out of the
            // comparison.
            if (row.Written_At_Exit) {
                EXPECT_EQ(row.Get(second.d(), second.S), row.Get(first.d(), first.S)) << row.Name;
            }
        }
        // An empty list shows that the reader accepts what the save wrote, with no value replaced
        // by its default.
        EXPECT_TRUE(second.d().Refused_Settings.empty());
    }
}

}  // namespace
}  // namespace marvok
