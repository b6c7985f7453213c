// The program as the operator uses it: steps typed into the palettes of the
// real main window and entered with OK, the job they make, and the NC
// program saved from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <vector>
#include <memory>
#include <string>

#include "files/job_file_procedures.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "numeric_input/ui/operation_option_window.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {


QByteArray Read_All(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The program started up to its main window, with the palettes the steps
// are typed into.
struct Entering_Steps : ::testing::Test, testing::Running_Program {
    Entering_Steps() {
        Start();
        Palettes = &App->Palettes();
        Numerical = Running_Program::Numerical();
        Options = Running_Program::Options();
    }
    ~Entering_Steps() override {
        // The job was saved: the end asks nothing.
        if (Window) Exit();
    }

    // OK. Appending to a job with nothing selected asks no confirmation:
    // the fake fails the test if the window comes.
    void Enter() {
        QTest::mouseClick(Numerical->cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    }

    Marvok_Palettes* Palettes = nullptr;
    Numerical_Input_Window* Numerical = nullptr;
    Operation_Option_Window* Options = nullptr;
};

struct Expected_Step {
    int16_t Operation;
    Coordinates_Type Start;
    Coordinates_Type End;
    int16_t Group;
    const char* Block;
};

TEST_F(Entering_Steps, FiveShapesTypedAndEnteredMakeTheJobAndItsNCProgram) {
    ASSERT_NE(Window, nullptr);
    ASSERT_NE(Numerical, nullptr);
    ASSERT_NE(Options, nullptr);
    ASSERT_EQ(Numerical->ComboEdit()->currentIndex(), Edit_Insert);
    const QImage empty = Window->picPicture().Image().copy();

    // Each start is what the palette proposes: where the step before ended.
    Operation(Op_Straight_Move);
    Type(NifEnd_Index, "20", "10");
    Enter();
    EXPECT_EQ(Numerical->X(NifStart_Index)->currentText(), "20");
    EXPECT_EQ(Numerical->Y(NifStart_Index)->currentText(), "10");

    Operation(Op_Straight_Cut);
    Type(NifEnd_Index, "70", "10");
    Type(Options->TextForwardingSpeed(Op_Straight_Cut), "500");
    Enter();

    Operation(Op_Arc_CCW);
    Type(NifEnd_Index, "70", "50");
    Type(NifRadius_Index, "25");
    Enter();

    Operation(Op_Circle);
    Type(NifCenter1_Index, "120", "30");
    Type(NifDiameter_Index, "20");
    Enter();

    Operation(Op_Long_Hole);
    Type(NifCenter1_Index, "160", "30");
    Type(NifCenter2_Index, "190", "30");
    Type(NifRadius_Index, "5");
    Enter();

    // The job: no joining move before the cut or the arc; the circle and the
    // long hole each reached by a move and cut from a lead-in, in a group of
    // their own.
    const std::vector<Expected_Step> expected{
        {Op_Straight_Move, {0, 0}, {20, 10}, 0, "G00X20.Y10.;"},
        {Op_Straight_Cut, {20, 10}, {70, 10}, 0, "G01X70.Y10.F500;"},
        {Op_Arc_CCW, {70, 10}, {70, 50}, 0, "G03X70.Y50.R25.;"},
        {Op_Straight_Move, {70, 50}, {120, 23}, 0, "G00X120.Y23.;"},
        {Op_Straight_Cut, {120, 23}, {120, 20}, 1, "G01X120.Y20.;"},
        {Op_Circle, {120, 20}, {120, 20}, 1, "G03J10.;"},
        {Op_Straight_Move, {120, 20}, {160, 32}, 0, "G00X160.Y32.;"},
        {Op_Straight_Cut, {160, 32}, {160, 35}, 2, "G01X160.Y35.;"},
        {Op_Arc_CCW, {160, 35}, {160, 25}, 2, "G03X160.Y25.R5.;"},
        {Op_Straight_Cut, {160, 25}, {190, 25}, 2, "G01X190.Y25.;"},
        {Op_Arc_CCW, {190, 25}, {190, 35}, 2, "G03X190.Y35.R5.;"},
        {Op_Straight_Cut, {190, 35}, {160, 35}, 2, "G01X160.Y35.;"},
    };
    ASSERT_EQ(d().Laser_Data_Counter, static_cast<int16_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const Laser_Data_Type& step = d().Laser_Data[i + 1];
        EXPECT_EQ(step.Operation, expected[i].Operation);
        EXPECT_EQ(step.Start_mm, expected[i].Start);
        EXPECT_EQ(step.End_mm, expected[i].End);
        EXPECT_EQ(step.Group, expected[i].Group);
        EXPECT_EQ(step.CodeDirectStrings, expected[i].Block);
    }
    EXPECT_EQ(d().Laser_Data[3].Center_mm, (Coordinates_Type{55, 30}));
    EXPECT_EQ(d().Laser_Data[6].Center_mm, (Coordinates_Type{120, 30}));
    EXPECT_EQ(d().Laser_Data[6].Radius_mm, 10.0f);
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_TRUE(Make_Sure.Shown.empty());

    // Drawn on the work area: the cut, the circle's right-most point and the
    // long hole's lower edge.
    const QImage& image = Window->picPicture().Image();
    const auto drawn = [&](float x_mm, float y_mm) {
        const int x = static_cast<int>((d().Origin_mm.X + x_mm) * d().Twip_per_mm / Twips_Per_Pixel + 0.5f);
        const int y = image.height() - 1 -
                      static_cast<int>((d().Origin_mm.Y + y_mm) * d().Twip_per_mm / Twips_Per_Pixel + 0.5f);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixel(x + dx, y + dy) != empty.pixel(x + dx, y + dy)) return true;
        return false;
    };
    EXPECT_TRUE(drawn(45, 10));
    EXPECT_TRUE(drawn(130, 30));
    EXPECT_TRUE(drawn(175, 25));
    EXPECT_FALSE(drawn(100, 80));

    // Saved: the NC program beside the job file is the one checked by hand.
    Window->Data_File_Path = Home.filePath("job.mk3").toStdString();
    File_Write_Marvok_Data(d(), App->S());
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_TRUE(d().Saved_Flag);
    const QString golden =
        QString::fromStdString((std::filesystem::path(__FILE__).parent_path() / "entered_steps.NC").string());
    ASSERT_TRUE(Read_All(golden).startsWith("M66;"));
    EXPECT_EQ(Read_All(Home.filePath("job.NC")), Read_All(golden));

    // Pictures of the window and its palettes for a person to look at:
    // saved when the environment names a folder.
    const QByteArray folder = qgetenv("MARVOK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    const QString dir = QString::fromLocal8Bit(folder);
    for (Palette_Form form : {Palette_Form::Coordinates, Palette_Form::Operation_Arrangements}) {
        Palettes->Palette_Widget(form)->show();
    }
    QApplication::processEvents();
    Window->grab().save(dir + "/main_window.png");
    Numerical->grab().save(dir + "/numerical_input.png");
    Options->grab().save(dir + "/option.png");
    Palettes->Palette_Widget(Palette_Form::Coordinates)->grab().save(dir + "/coordinates.png");
    Palettes->Palette_Widget(Palette_Form::Operation_Arrangements)->grab().save(dir + "/arrangements.png");
}

// A reference text or typed code holding a character the job file uses to
// delimit its fields, or typed code whose step would hold a value the job
// file cannot carry, is refused at OK, naming the box and the character or
// value; the job stays as it was, the focus goes to the text, and once
// mended the text is entered and the job saves.
TEST_F(Entering_Steps, ATextTheJobFileCannotCarryIsRefusedAtOK) {
    ASSERT_NE(Numerical, nullptr);
    Operation(Op_Straight_Move);
    Type(NifEnd_Index, "20", "10");
    Enter();
    const int16_t steps = d().Laser_Data_Counter;

    struct Refused {
        int16_t Operation;
        const char* Text;
        const char* Place;
        const char* Character;
        const char* Title = "文字設定 ｴﾗｰ";
    };
    for (const Refused& r :
         {Refused{Op_Reference, "PART A, REV 2", "場所  ﾘﾌｧﾚﾝｽ", "文字(,)"},
          Refused{Op_Reference, "[NOTE]", "場所  ﾘﾌｧﾚﾝｽ", "文字([)"},
          Refused{Op_Code_Direct, "M98P1001,L2", "場所  ｺｰﾄﾞ", "文字(,)"},
          Refused{Op_Code_Direct, "G01X10.Y10.F-5", "場所  ｺｰﾄﾞ", "切削送り速度の値(-5)が負の数である", "数値設定 ｴﾗｰ"},
          Refused{Op_Code_Direct, "G01X40000.Y10.F300", "場所  ｺｰﾄﾞ",
                  "終点(X)の値(40000)が保存できる範囲(-32768～32767)の外にある", "数値設定 ｴﾗｰ"}}) {
        SCOPED_TRACE(r.Text);
        Operation(r.Operation);
        Type(NifCodeReferenceDirect_Index, QString::fromUtf8(r.Text));
        Messages.Expect(r.Title);
        QTest::mouseClick(Numerical->cmdOK(), Qt::LeftButton);
        ASSERT_TRUE(Messages.All_Expected_Shown());
        const std::string told = Messages.Shown.back().Text;
        EXPECT_NE(told.find(r.Place), std::string::npos) << told;
        EXPECT_NE(told.find(r.Character), std::string::npos) << told;
        EXPECT_EQ(d().Laser_Data_Counter, steps);
        // The palette's focus is in the text's box (the palette need not be
        // the active window here).
        QComboBox* box = Numerical->X(NifCodeReferenceDirect_Index);
        EXPECT_TRUE(Numerical->focusWidget() == box || Numerical->focusWidget() == box->lineEdit());
        Messages.Shown.clear();
    }

    Operation(Op_Reference);
    Type(NifCodeReferenceDirect_Index, "PART A REV 2");
    Enter();
    ASSERT_EQ(d().Laser_Data_Counter, steps + 1);
    EXPECT_EQ(d().Laser_Data[static_cast<std::size_t>(steps + 1)].ReferenceDirectStrings, "PART A REV 2");
    Window->Data_File_Path = Home.filePath("job.mk3").toStdString();
    File_Write_Marvok_Data(d(), App->S());
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_TRUE(d().Saved_Flag);
}

// A job built through every way of entering steps: an NC program read in
// (numbered blocks, number words inside blocks, typed code and references),
// every operation of the palette, typed code kept and converted, a
// reference text, and a job file inserted. It saves, and its backup reads
// back to the same steps.
TEST_F(Entering_Steps, AJobBuiltEveryWaySavesAndItsBackupReadsBack) {
    ASSERT_NE(Numerical, nullptr);
    const std::string program =
        "N0001G00X10.Y10.;\r\nN0002M08;\r\nM08N10;\r\nG01X30.Y10.F500;\r\nG00X40.N10M08;\r\n(PART-1)\r\n"
        "/G01X45.;\r\nG03X50.Y10.R5.;\r\n";
    {
        QFile f(Home.filePath("prog.NC"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(program.data(), static_cast<qint64>(program.size()));
    }
    Chooser.Expect(Path("prog.NC"));
    Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    Click(Menu_Array_Key("mnu_File_C_Item", 1));
    ASSERT_TRUE(Messages.All_Expected_Shown());
    ASSERT_EQ(d().Laser_Data_Counter, 8);
    EXPECT_EQ(d().Laser_Data[3].CodeDirectStrings, "M08N10;");
    EXPECT_EQ(d().Laser_Data[5].CodeDirectStrings, "G00X40.N10M08;");
    Messages.Shown.clear();

    Operation(Op_Straight_Move);
    Type(NifEnd_Index, "60", "20");
    Enter();
    Operation(Op_Straight_Cut);
    Type(NifEnd_Index, "80", "20");
    Type(Options->TextForwardingSpeed(Op_Straight_Cut), "500");
    Enter();
    for (const int16_t arc : {Op_Arc_CCW, Op_Arc_CW}) {
        Operation(arc);
        Type(NifEnd_Index, "80", arc == Op_Arc_CCW ? "40" : "20");
        Type(NifRadius_Index, "15");
        Enter();
    }
    for (const int16_t circle : {Op_Circle, Op_Circle_Cut}) {
        Operation(circle);
        Type(NifCenter1_Index, circle == Op_Circle ? "120" : "150", "60");
        Type(NifDiameter_Index, "20");
        Enter();
    }
    Operation(Op_Long_Hole);
    Type(NifCenter1_Index, "180", "60");
    Type(NifCenter2_Index, "210", "60");
    Type(NifRadius_Index, "5");
    Enter();
    Operation(Op_Code_Direct);
    Type(NifCodeReferenceDirect_Index, "M08");
    Enter();
    Type(NifCodeReferenceDirect_Index, "G01X230.Y80.F300");
    Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::Yes);
    QTest::mouseClick(Numerical->cmdOK(), Qt::LeftButton);
    ASSERT_TRUE(Messages.All_Expected_Shown());
    Messages.Shown.clear();
    Operation(Op_Reference);
    Type(NifCodeReferenceDirect_Index, "PART END");
    Enter();

    Window->Data_File_Path = Home.filePath("job.mk3").toStdString();
    File_Write_Marvok_Data(d(), App->S());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    ASSERT_TRUE(d().Saved_Flag);
    const int16_t saved_steps = d().Laser_Data_Counter;

    // The saved job inserted after itself.
    Numerical->ComboEdit()->setCurrentIndex(Edit_File_Insert);
    emit Numerical->ComboEdit()->activated(Edit_File_Insert);
    Chooser.Expect(Path("job.mk3"));
    QTest::mouseClick(Numerical->cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(Chooser.All_Expected_Shown());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    ASSERT_GE(d().Laser_Data_Counter, 2 * saved_steps);
    File_Write_Marvok_Data(d(), App->S());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    EXPECT_TRUE(d().Saved_Flag);

    // Its backup, by the window's own timer, read back from the Tools menu
    // after the job was let go.
    const std::vector<Laser_Data_Type> job(d().Laser_Data.begin() + 1,
                                           d().Laser_Data.begin() + d().Laser_Data_Counter + 1);
    Window->AutoBackUp = true;
    Window->AutoBackUpTimeCounter = 1;
    ASSERT_TRUE(QMetaObject::invokeMethod(&Window->BackUpTimer(), "timeout"));
    Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成", Message_Answer::No);
    Click(Menu_Array_Key("mnu_File_C_Item", 0));
    ASSERT_EQ(d().Laser_Data_Counter, 0);
    Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    Click("mnu_Tools_BackUp_Read_Item");
    EXPECT_TRUE(Messages.All_Expected_Shown());
    ASSERT_EQ(d().Laser_Data_Counter, static_cast<int16_t>(job.size()));
    for (std::size_t i = 0; i < job.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const Laser_Data_Type& step = d().Laser_Data[i + 1];
        EXPECT_EQ(step.Operation, job[i].Operation);
        EXPECT_EQ(step.End_mm, job[i].End_mm);
        EXPECT_EQ(step.Radius_mm, job[i].Radius_mm);
        EXPECT_EQ(step.ForwardingSpeed, job[i].ForwardingSpeed);
        EXPECT_EQ(step.CodeDirectInput, job[i].CodeDirectInput);
        EXPECT_EQ(step.CodeDirectStrings, job[i].CodeDirectStrings);
        EXPECT_EQ(step.ReferenceDirectStrings, job[i].ReferenceDirectStrings);
        EXPECT_EQ(step.Group, job[i].Group);
    }
    // Saved again, it leaves nothing to ask at the end.
    Window->Data_File_Path = Home.filePath("again.mk3").toStdString();
    File_Write_Marvok_Data(d(), App->S());
    EXPECT_TRUE(d().Saved_Flag);
}

}  // namespace
}  // namespace marvok
