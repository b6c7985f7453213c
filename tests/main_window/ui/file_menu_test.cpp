// The file commands through the real main window: the File menu's New, Open,
// Save As and Exit, the backup timer and the Tools menu's backup read, on
// the program as main() puts it together.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>

#include "common/ui/work_area_view.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "support/fakes.h"
#include "support/job_generator.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

using testing::Program_Ended;

// The program started up to its main window.
struct File_Menu_Env : testing::Running_Program {
    File_Menu_Env() { Start(); }
    void File_Item(int index) { Click(Menu_Array_Key("mnu_File_C_Item", index)); }
    QString Caption(const char* title) const {
        return QString::fromUtf8("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  [") + QString::fromUtf8(title) + QString::fromUtf8("] 金属加工");
    }
    // A job of steps, changed since it was last saved.
    void Changed_Job(int16_t steps, uint32_t seed) {
        testing::Generate_Job(d(), App->S(), steps, seed);
        d().Saved_Flag = false;
    }
};

TEST(File_Menu, NewOpenAndSaveAsKeepTheJobUntilItWasSavedOrLetGo) {
    File_Menu_Env env;
    ASSERT_NE(env.Window, nullptr);
    Marvok& window = *env.Window;
    ASSERT_EQ(window.windowTitle(), env.Caption("新規作成"));
    env.Changed_Job(20, 3);

    // New, cancelled at the save question: the job stays.
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Cancel);
    env.File_Item(0);
    EXPECT_EQ(env.Messages.Shown.back().Text, "新規作成は変更されています。\r\n\r\n保存しますか？");
    EXPECT_EQ(env.d().Laser_Data_Counter, 20);
    EXPECT_FALSE(env.d().Saved_Flag);

    // Save As: the job file and its NC program, and the job takes the name.
    window.AutoBackUp = true;
    env.Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    env.Chooser.Expect_Save(env.Path("job.mk3"));
    env.File_Item(3);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(env.Path("job.mk3"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(env.Path("job.NC"))));
    EXPECT_EQ(window.windowTitle(), env.Caption("job.mk3"));
    EXPECT_TRUE(env.d().Saved_Flag);
    EXPECT_TRUE(env.d().File_Name_Set_Flag);
    // Save As writes a backup first; no File button stays pressed.
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(env.d().BackUp_File_Path)));
    EXPECT_EQ(window.ToolBar_Mask(ToolBar_Group::File) & 0xFFFF, 0);

    // A change, then New answered No: an empty job.
    env.d().Saved_Flag = false;
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    env.File_Item(0);
    EXPECT_EQ(env.d().Laser_Data_Counter, 0);
    EXPECT_EQ(window.windowTitle(), env.Caption("新規作成"));
    EXPECT_EQ(window.ToolBar_Mask(ToolBar_Group::File), static_cast<int32_t>(0xFFFB0000u));

    // Open: the saved job comes back; New then offers the settings back once.
    env.Chooser.Expect(env.Path("job.mk3"));
    env.File_Item(1);
    EXPECT_EQ(env.d().Laser_Data_Counter, 20);
    EXPECT_EQ(window.windowTitle(), env.Caption("job.mk3"));
    EXPECT_TRUE(env.d().Data_Read_Flag);
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成", Message_Answer::No);
    env.File_Item(0);
    EXPECT_EQ(env.d().Laser_Data_Counter, 0);
    EXPECT_FALSE(env.d().Data_Read_Flag);
    env.File_Item(0);  // nothing asked now

    // Save on a job without a name runs Save As; the material No writes nothing.
    // A new job's menu item is greyed, so the command is run directly.
    env.Changed_Job(5, 4);
    EXPECT_FALSE(window.Menu_Action(Menu_Array_Key("mnu_File_C_Item", 2))->isEnabled());
    env.Messages.Expect("加工対象となる材料の確認", Message_Answer::No);
    window.File_Operation(2);
    EXPECT_FALSE(env.d().Saved_Flag);
    EXPECT_EQ(window.windowTitle(), env.Caption("新規作成"));

    // Exit: the save question, then the end.
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    EXPECT_THROW(env.Click("mnu_File_End_Item"), Program_Ended);
    EXPECT_TRUE(env.Chooser.All_Expected_Shown());
}

// A job holding a step the older form has no line for, and that step's
// number and the kind the warning names.
struct Older_Save_Case {
    const char* Name;
    std::function<std::pair<int16_t, std::string>(File_Menu_Env&)> Job;
};

// A move to (150, 105) typed into the palette, then a text step entered
// there: typed code keeps the cut in force, a reference text has none.
std::pair<int16_t, std::string> Move_Then_Text(File_Menu_Env& env, int16_t operation, const char* text) {
    env.Operation(Op_Straight_Move);
    env.Type(NifEnd_Index, "150", "105");
    QTest::mouseClick(env.Numerical()->cmdOK(), Qt::LeftButton);
    env.Operation(operation);
    env.Type(NifCodeReferenceDirect_Index, text);
    QTest::mouseClick(env.Numerical()->cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.back().Text;
    EXPECT_EQ(env.d().Laser_Data_Counter, 2);
    return {2, Operation_Names[static_cast<std::size_t>(operation)]};
}

struct Older_Save : ::testing::TestWithParam<Older_Save_Case> {};

// Save As with the older extension, on a job holding a step that form has
// no line for: one warning names the step, nothing is written, and the job
// stays as it was; no question whether to end the program.
TEST_P(Older_Save, SaveAsAnOlderJobFileWarnsOfAStepItCannotCarryAndWritesNothing) {
    File_Menu_Env env;
    ASSERT_NE(env.Window, nullptr);
    Marvok& window = *env.Window;
    const auto [first, kind] = GetParam().Job(env);
    ASSERT_GT(first, 0) << "the job holds no such step";
    const int16_t steps = env.d().Laser_Data_Counter;
    env.d().Saved_Flag = false;

    env.Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    env.Chooser.Expect_Save(env.Path("old.mkr"));
    env.Messages.Expect("警告");
    env.File_Item(3);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_TRUE(env.Chooser.All_Expected_Shown());
    ASSERT_FALSE(env.Messages.Shown.empty());
    EXPECT_EQ(env.Messages.Shown.back().Text.rfind("ｴﾗｰ内容  " + std::to_string(first) + "個目のﾃﾞｰﾀ(" + kind +
                                                       ")は旧形式のﾃﾞｰﾀﾌｧｲﾙ(*.mkr)に書き込めないため保存を中止する"
                                                       "(ﾌｧｲﾙは何も書き込んでいない)",
                                                   0),
              0u)
        << env.Messages.Shown.back().Text;
    EXPECT_FALSE(QFileInfo::exists(env.File("old.mkr")));
    EXPECT_FALSE(QFileInfo::exists(env.File("old.NC")));
    EXPECT_EQ(env.d().Laser_Data_Counter, steps);
    EXPECT_FALSE(env.d().Saved_Flag);
    EXPECT_EQ(window.windowTitle(), env.Caption("新規作成"));

    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    EXPECT_THROW(window.Close_Request(), Program_Ended);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, Older_Save,
    ::testing::Values(
        Older_Save_Case{"GeneratedJob",
                        [](File_Menu_Env& env) -> std::pair<int16_t, std::string> {
                            env.Changed_Job(20, 3);
                            for (int16_t i = 1; i <= env.d().Laser_Data_Counter; ++i) {
                                const Laser_Data_Type& step = env.d().Laser_Data[static_cast<std::size_t>(i)];
                                if (step.Operation >= Op_Long_Hole)
                                    return {i, Operation_Names[static_cast<std::size_t>(step.Operation)]};
                            }
                            return {0, ""};
                        }},
        Older_Save_Case{"TypedCodeEntered",
                        [](File_Menu_Env& env) { return Move_Then_Text(env, Op_Code_Direct, "M08"); }},
        Older_Save_Case{"ReferenceTextEntered",
                        [](File_Menu_Env& env) { return Move_Then_Text(env, Op_Reference, "NOTE"); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// An NC program of a larger machine, reaching 1400 mm in X and in Y, read
// as a job on the default work area (600 mm at most). Past about 762 mm at
// scale 1 the twip range ends, and an arc's end level with its centre clips
// onto the same point as the centre. The job is kept whole with one warning
// of its size, and every path that draws it shows no other box: the read,
// each scale, the trace, the selection, the pointer over the picture, the
// job file read back and the backup restored.
TEST(File_Menu, AnNcProgramReachingPastTheDrawableRangeIsDrawnEverywhereWithoutAProgrammingError) {
    File_Menu_Env env;
    ASSERT_NE(env.Window, nullptr);
    Marvok& window = *env.Window;
    ASSERT_EQ(env.d().Max_WorkSize_Limit_mm, 600.0f);
    const char* const program[] = {
        "G00X20.Y20.;",      "G01X100.Y20.F1000;", "G00X780.Y50.;",       "G01X790.Y50.;",
        "G03X800.Y60.R10.;", "G01X800.Y100.;",     "G02X810.Y110.R10.;",  "G00X500.Y200.;",
        "G02X1100.Y200.R300.;", "G00X1390.Y1390.;", "G03X1400.Y1400.R10.;", "G01X1400.Y1300.;",
        "G03I-20.;",         "G00X700.Y1380.;",    "G02J-20.;",           "G00X600.Y300.;",
        "G01X1400.Y1400.;",  "G00X20.Y60.;",       "G01X100.Y60.;",       "G00X0.Y0.;",
    };
    std::string text;
    for (const char* line : program) text += std::string(line) + "\r\n";
    {
        QFile file(env.File("far.NC"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    const auto size_warned = [&env] {
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        ASSERT_FALSE(env.Messages.Shown.empty());
        EXPECT_NE(env.Messages.Shown.back().Text.find("加工領域のｻｲｽﾞが正しく計算できません。(Min_WorkSize_mm > Max_WorkSize_mm)"),
                  std::string::npos)
            << env.Messages.Shown.back().Text;
    };

    env.Chooser.Expect(env.Path("far.NC"));
    env.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    env.Messages.Expect("警告");
    env.File_Item(1);
    size_warned();
    const int16_t steps = env.d().Laser_Data_Counter;
    int arcs = 0, circles = 0;
    for (int16_t i = 1; i <= steps; ++i) {
        const int16_t operation = env.d().Laser_Data[static_cast<std::size_t>(i)].Operation;
        arcs += operation == Op_Arc_CCW || operation == Op_Arc_CW;
        circles += operation == Op_Circle;
    }
    EXPECT_EQ(arcs, 4);
    EXPECT_EQ(circles, 2);
    const std::size_t boxes = env.Messages.Shown.size();

    // Every scale, each a redraw of the whole job, and back.
    for (int scale : {1, 2, 3, 0}) env.Click(Menu_Array_Key("mnu_GridRate_C_Item", scale));
    // The trace back to the first step, forward one step at a time, and on
    // to the last: each step erased or drawn on its own.
    env.Click(Menu_Array_Key("mnu_Trace_C_Item", 0));
    for (int16_t i = 1; i <= steps; ++i) env.Click(Menu_Array_Key("mnu_Trace_C_Item", 3));
    env.Click(Menu_Array_Key("mnu_Trace_C_Item", 0));
    env.Click(Menu_Array_Key("mnu_Trace_C_Item", 5));
    EXPECT_EQ(env.d().Laser_Data_Trace_Point, steps);
    // The selection walked through every step, then cleared.
    for (int16_t i = 1; i <= steps; ++i) env.Click(Menu_Array_Key("mnu_Edit_Select_C_Item", 2));
    env.Click(Menu_Array_Key("mnu_Edit_Select_C_Item", 1));
    // The pointer over the half turn about (800, 200) where it shows.
    const QPoint at = env.Picture_Twips(550, 365.83f);
    emit window.WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    EXPECT_EQ(env.Messages.Shown.size(), boxes);

    // Saved, then read back as a job file: the size is warned of once more
    // for the job of the new name.
    window.AutoBackUp = true;
    env.Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    env.Chooser.Expect_Save(env.Path("saved.mk3"));
    env.File_Item(3);
    ASSERT_TRUE(QFileInfo::exists(env.File("saved.mk3")));
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成", Message_Answer::No);
    env.File_Item(0);
    env.Chooser.Expect(env.Path("saved.mk3"));
    env.Messages.Expect("警告");
    env.File_Item(1);
    size_warned();
    EXPECT_EQ(env.d().Laser_Data_Counter, steps);

    // The backup Save As wrote, restored.
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成", Message_Answer::No);
    env.File_Item(0);
    env.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    env.Messages.Expect("警告");
    env.Click("mnu_Tools_BackUp_Read_Item");
    size_warned();
    EXPECT_EQ(env.d().Laser_Data_Counter, steps);
    EXPECT_TRUE(env.Chooser.All_Expected_Shown());

    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    EXPECT_THROW(window.Close_Request(), Program_Ended);
}

// A 400 x 300 mm plate whose top edge is a gentle arc of radius 1000: it
// reaches 500 mm right and some 420 mm up, and fits the largest work area.
// Opened, saved, changed, undone, redone and opened again, it shows no box.
TEST(File_Menu, APlateWithAGentleArcFitsAndShowsNoBox) {
    File_Menu_Env env;
    ASSERT_NE(env.Window, nullptr);
    Marvok& window = *env.Window;
    ASSERT_EQ(env.d().Max_WorkSize_Limit_mm, 600.0f);
    const std::string text =
        "G90;\r\nG00X100.Y100.;\r\nG01X500.Y100.F1000;\r\nG01X500.Y400.;\r\nG03X100.Y400.R1000.;\r\n"
        "G01X100.Y100.;\r\nG00X0.Y0.;\r\n";
    {
        QFile file(env.File("plate.NC"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    const auto no_box = [&env] {
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        for (const Message_Box_Request& shown : env.Messages.Shown)
            EXPECT_EQ(shown.Text.find("加工領域のｻｲｽﾞ"), std::string::npos) << shown.Text;
        env.Messages.Shown.clear();
        EXPECT_LE(env.d().Min_WorkSize_mm, env.d().Max_WorkSize_mm);
    };

    env.Chooser.Expect(env.Path("plate.NC"));
    env.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    env.File_Item(1);
    no_box();
    const int16_t steps = env.d().Laser_Data_Counter;

    env.Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    env.Chooser.Expect_Save(env.Path("plate_job.mk3"));
    env.File_Item(3);
    ASSERT_TRUE(QFileInfo::exists(env.File("plate_job.mk3")));
    window.Form_Resize();
    no_box();

    env.Click(Menu_Array_Key("mnu_DeleteBack_C_Item", 0));
    EXPECT_EQ(env.d().Laser_Data_Counter, steps - 1);
    env.Click(Menu_Array_Key("mnu_Undo_C_Item", 0));
    EXPECT_EQ(env.d().Laser_Data_Counter, steps);
    env.Click(Menu_Array_Key("mnu_Undo_C_Item", 1));
    EXPECT_EQ(env.d().Laser_Data_Counter, steps - 1);
    no_box();

    // Let go unsaved, the settings the program set kept.
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成", Message_Answer::No);
    env.File_Item(0);
    env.Chooser.Expect(env.Path("plate_job.mk3"));
    env.File_Item(1);
    EXPECT_EQ(env.d().Laser_Data_Counter, steps);
    no_box();

    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    EXPECT_THROW(window.Close_Request(), Program_Ended);
}

TEST(File_Menu, TheBackupTimerWritesTheBackupAndToolsReadsItBack) {
    File_Menu_Env env;
    ASSERT_NE(env.Window, nullptr);
    Marvok& window = *env.Window;
    env.Changed_Job(12, 9);
    const Laser_Data_Type last = env.d().Laser_Data[12];
    window.AutoBackUp = true;
    window.AutoBackUpTimeCounter = 1;

    // One tick of the window's own timer.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window.BackUpTimer(), "timeout"));
    const QString backup = QString::fromStdString(env.d().BackUp_File_Path);
    ASSERT_TRUE(QFileInfo::exists(backup));
    EXPECT_EQ(window.AutoBackUpTimeCounter, window.AutoBackUpTime);
    EXPECT_TRUE(window.BackUpTimer().isActive());

    // The job let go, then read back from the Tools menu.
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    env.File_Item(0);
    ASSERT_EQ(env.d().Laser_Data_Counter, 0);
    env.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    env.Click("mnu_Tools_BackUp_Read_Item");
    EXPECT_EQ(env.d().Laser_Data_Counter, 12);
    EXPECT_EQ(env.d().Laser_Data[12].Operation, last.Operation);
    EXPECT_EQ(env.d().Laser_Data[12].End_mm.X, last.End_mm.X);
    EXPECT_EQ(window.windowTitle(), env.Caption("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取り"));
    EXPECT_FALSE(env.d().Saved_Flag);

    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    EXPECT_THROW(window.Close_Request(), Program_Ended);
}

}  // namespace
}  // namespace marvok
