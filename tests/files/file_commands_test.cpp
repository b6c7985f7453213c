/*
 * Drives the job's file commands (New, Open, Save, Save As and the save question before a job is
 * dropped) against real files in a temporary folder, with message boxes and file dialogs played by
 * fakes. A test sets up a job, queues the answers the operator will give, runs a command, then
 * checks the files on disk, the messages shown and the job's flags, name and title. Queued answers
 * must be in the order in which the command asks. Where a command must change nothing, the job's
 * state is captured in a Job_State just before the run and compared afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/nc_test_env.h"
#include "files/file_command_env.h"
#include "files/file_commands.h"
#include "files/job_file_samples.h"
#include "files/settings_put_back.h"
#include "files/shift_jis_text.h"

namespace marvok {
namespace {

using testing::Job_State;
using testing::Read_All;
using testing::Step;
using testing::Write_All;

// The two trailing spaces belong to the text: the tests join a dialog's own wording straight onto
// it and compare the whole title. On its own it is the title by which the save question is
// expected.
const char* const Program_Title = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ";
// The upper sixteen bits set, the lower sixteen clear. The cast is needed because the value does
// not fit a positive int32_t. New leaves 0xFFFB0000 in the File group instead, which is this value
// without bit 18.
constexpr int32_t All_File_Buttons = static_cast<int32_t>(0xFFFF0000u);

// Adds to the shared fixture a small job that can be written in both formats, and short forms for
// the two questions that come before a save. The base SetUp has already made an empty job and
// cleared the recorded calls and messages.
class File_Commands_Test : public testing::File_Command_Test {
protected:
    // Three steps that both writers and the NC conversion take, unsaved,
    // named after its own job file.
    void Small_Job() {
        // Steps are stored from index 1, and a step starts where the one before it ends: (0,0) to
        // (10,0) to (20,0) to (20,10). The expected NC program in the older-style test is built
        // from these numbers.
        d().Laser_Data[1] = Step(Op_Straight_Move, {0, 0}, {10, 0});
        d().Laser_Data[2] = Step(Op_Straight_Cut, {10, 0}, {20, 0}, Empty_Option, 500);
        d().Laser_Data[3] = Step(Op_Straight_Cut, {20, 0}, {20, 10}, Empty_Option, 500);
        // The counter is the index of the last step, so three steps give 3, and the target and
        // trace points stand on that last step.
        d().Laser_Data_Counter = d().Laser_Data_Target_Point = d().Laser_Data_Trace_Point = 3;
        d().Saved_Flag = false;
        // With this flag set, Save writes straight to Data_File_Path. With it clear, Save goes
        // through Save As, which several tests rely on.
        d().File_Name_Set_Flag = true;
        parent().Data_File_Path = Path("mine.mk3");
        parent().Data_File_Title = "mine.mk3";
    }
    // The save question carries the bare program title, so that text alone identifies it among the
    // queued messages.
    void Expect_Save_Question(Message_Answer answer) { env_.Messages.Expect(Program_Title, answer); }
    // Save As asks this before its file dialog. After No the dialog does not come, so a test that
    // answers No queues no file name.
    void Expect_Material(Message_Answer answer = Message_Answer::Yes) {
        env_.Messages.Expect("加工対象となる材料の確認", answer);
    }
    // Compares whole names. SetUp ends by clearing the recorded calls, so a hit comes from the
    // test's own commands and not from the New that SetUp runs.
    bool Called(const std::string& name) const {
        const auto& calls = env_.Parent.Calls;
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
};

// ---- The save question before a job is dropped -------------------------------------------------

enum class Command { New, Open, Exit };

// Declared ahead because the two types need each other: a case's script takes the fixture, and the
// fixture is parameterised with the case.
class Save_Question;

// One way the save question can end. Script queues the answers and prepares the disk or the job.
// Name becomes part of the test name, and the test body also compares it to choose extra checks.
struct Save_Case {
    const char* Name;
    // The operator's answers (and what lies on disk) for this case.
    std::function<void(Save_Question&)> Script;
    // True when the command may drop the job afterwards: a job file was written, or the operator
    // answered No.
    bool Goes_On;
};

// Runs a case against one of the three commands. The scripts are plain lambdas and not members, so
// the protected helpers they use are made public here.
class Save_Question : public File_Commands_Test,
                      public ::testing::WithParamInterface<std::tuple<Command, Save_Case>> {
public:
    // For the scripts.
    using File_Commands_Test::Expect_Material;
    using File_Commands_Test::Expect_Save_Question;
    using File_Commands_Test::Path;
    using File_Commands_Test::d;
    // Gives the scripts the fakes, since env_ itself stays protected.
    testing::Test_Env& Env() { return env_; }
    // The Save As of the save question up to its file dialog.
    void Save_As_To(std::optional<std::string> name) {
        // The order is that of the command: save question, material question, file dialog. An
        // empty name stands for a cancelled dialog. Messages that follow the dialog are queued by
        // the script after this call.
        Expect_Save_Question(Message_Answer::Yes);
        Expect_Material();
        env_.File_Chooser.Expect_Save(std::move(name));
    }
};

// Two cases let the command go on, "Saved" and "NoSave". Renaming "Saved", "NCFileKept" or
// "SavedAsOlderNCStyleFile" would silently switch off the extra checks that compare these names.
const Save_Case Save_Cases[] = {
    {"Saved", [](Save_Question& q) { q.Save_As_To(q.Path("new.mk3")); }, true},
    {"SaveFailedUnwritableFolder",
     [](Save_Question& q) {
         // A plain file stands where the path needs a folder, so new.mk3 cannot be created beneath
         // it. This makes the write fail without depending on access rights.
         Write_All(q.Path("plain"), "a file, not a folder");
         q.Save_As_To(q.Path("plain/new.mk3"));
         q.Env().Messages.Expect("警告");
     },
     false},
    {"SaveFailedJobDoesNotConvert",
     [](Save_Question& q) {
         // Spoils the second step so that the NC conversion fails after the name has been chosen.
         // The five messages below are then expected in this order, and no job file may be left
         // behind.
         q.d().Laser_Data[2].Operation = 9;
         q.Save_As_To(q.Path("new.mk3"));
         q.Env().Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
         q.Env().Messages.Expect("強制終了", Message_Answer::No);
         q.Env().Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの形式");
         q.Env().Messages.Expect("NCﾃﾞｰﾀに変換できない");
         q.Env().Messages.Expect("警告");
     },
     false},
    {"MaterialNo",
     [](Save_Question& q) {
         q.Expect_Save_Question(Message_Answer::Yes);
         q.Expect_Material(Message_Answer::No);
     },
     false},
    {"DialogCancelled", [](Save_Question& q) { q.Save_As_To(std::nullopt); }, false},
    {"NCFileKept",
     [](Save_Question& q) {
         // An NC file of the same base name already lies in the folder. Answering No to replacing
         // it gives up the job file too, so the old NC text must survive and new.mk3 must not
         // appear.
         Write_All(q.Path("new.NC"), "old program");
         q.Save_As_To(q.Path("new.mk3"));
         q.Env().Messages.Expect("NCﾃﾞｰﾀﾌｧｲﾙを保存する", Message_Answer::No);
     },
     false},
    {"RefusedExtension",
     [](Save_Question& q) {
         // The extension is refused after the dialog, which counts as not saved, so the command
         // must stop.
         q.Save_As_To(q.Path("new.txt"));
         q.Env().Messages.Expect("保存できない拡張");
     },
     false},
    {"SavedAsOlderNCStyleFile", [](Save_Question& q) { q.Save_As_To(q.Path("new.mkr")); }, false},
    {"NoSave", [](Save_Question& q) { q.Expect_Save_Question(Message_Answer::No); }, true},
    {"Cancel", [](Save_Question& q) { q.Expect_Save_Question(Message_Answer::Cancel); }, false},
};

// Three commands with ten cases give thirty tests. The commands show in different ways that they
// went on, so the switch turns this into one flag, which is then compared with Goes_On.
TEST_P(Save_Question, TheCommandGoesOnOnlyAfterAJobFileWasSavedOrNoSave) {
    const auto& [command, save_case] = GetParam();
    Small_Job();
    // The script runs before the snapshot, so a job it alters, such as the spoiled step, counts as
    // the state to be kept.
    save_case.Script(*this);
    const Job_State before(d(), parent());
    const bool saved_case = std::string(save_case.Name) == "Saved";
    // An Open that gets past the question shows its own file dialog. Cancelling that one leaves
    // the job in place, so the name and saved flag after the save can still be checked.
    if (command == Command::Open && save_case.Goes_On) env_.File_Chooser.Expect(std::nullopt);

    Job_File_Commands commands(d(), env_.S);
    bool went_on = false;
    switch (command) {
        case Command::New:
            commands.File_New();
            // Small_Job has three steps, so a count of 0 means that New really emptied the job.
            went_on = d().Laser_Data_Counter == 0;
            break;
        case Command::Open: {
            // The save question may show a Save As dialog of its own, so a new dialog alone proves
            // nothing. Open went on if the last dialog is an open dialog. In the "Saved" case two
            // are added, save then open; in the older-style case just the save dialog, which gives
            // false.
            const std::size_t dialogs = env_.File_Chooser.Shown.size();
            commands.File_Open();
            went_on = env_.File_Chooser.Shown.size() > dialogs && !env_.File_Chooser.Shown.back().Save;
            break;
        }
        case Command::Exit:
            // For Exit the decision itself is called, and its return value is the result; nothing
            // is closed.
            went_on = commands.Save_Changes_Before_Dropping("Marvok:mnu_File_End_Item_Click (01)");
            break;
    }

    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    EXPECT_TRUE(env_.File_Chooser.All_Expected_Shown());
    EXPECT_EQ(went_on, save_case.Goes_On);
    // The question comes first in each case and names the job by its title, which Small_Job set to
    // mine.mk3.
    EXPECT_EQ(env_.Messages.Shown.front().Text, "mine.mk3は変更されています。\r\n\r\n保存しますか？");
    EXPECT_EQ(env_.Messages.Shown.front().Buttons, Message_Buttons::Yes_No_Cancel);
    EXPECT_EQ(env_.Messages.Shown.front().Icon, Message_Icon::Warning);
    if (saved_case) {
        EXPECT_NE(Read_All(Path("new.mk3")), "<missing>");
        EXPECT_NE(Read_All(Path("new.NC")), "<missing>");
        // New replaces the title once the save is done, so the name and title left by the save are
        // checked for Open and Exit.
        if (command != Command::New) {
            EXPECT_EQ(parent().Data_File_Path, Path("new.mk3"));
            EXPECT_EQ(parent().Data_File_Title, "new.mk3");
            EXPECT_TRUE(d().Saved_Flag);
        }
    } else if (!save_case.Goes_On) {
        // Covers steps, counters, reference lines, flags, path and title. Stopping for whatever
        // reason must leave the job exactly as it was, still unsaved.
        EXPECT_EQ(Job_State(d(), parent()), before);
        EXPECT_EQ(Read_All(Path("new.mk3")), "<missing>");
        if (command == Command::New) {
            // A New that stops at the question must leave the backup timer running, or the kept
            // job would go without its automatic backup.
            EXPECT_TRUE(parent().BackUpTimer_Enabled());
        }
    }
    // Both files are on disk, yet the command did not go on: the older style does not count as
    // saving the job, and the state check above found it still unsaved.
    if (std::string(save_case.Name) == "SavedAsOlderNCStyleFile") {
        EXPECT_NE(Read_All(Path("new.mkr")), "<missing>");
        EXPECT_NE(Read_All(Path("new.NC")), "<missing>");
    }
    if (std::string(save_case.Name) == "NCFileKept") {
        EXPECT_EQ(Read_All(Path("new.NC")), "old program");
    }
}

// Builds names such as Open_MaterialNo. The array is indexed by the value of Command, so its order
// must follow the enum. GoogleTest accepts only letters, digits and underscores here, which is why
// the case names are written without spaces.
std::string Save_Question_Name(const ::testing::TestParamInfo<std::tuple<Command, Save_Case>>& info) {
    static const char* const commands[] = {"New", "Open", "Exit"};
    return std::string(commands[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).Name;
}

INSTANTIATE_TEST_SUITE_P(NewOpenExit, Save_Question,
                         ::testing::Combine(::testing::Values(Command::New, Command::Open, Command::Exit),
                                            ::testing::ValuesIn(Save_Cases)),
                         Save_Question_Name);

// With Saved_Flag set the answer is true at once. The job still has three steps, so the flag
// decides and not the content.
TEST_F(File_Commands_Test, ASavedJobIsDroppedWithoutAQuestion) {
    Small_Job();
    d().Saved_Flag = true;
    Job_File_Commands commands(d(), env_.S);
    EXPECT_TRUE(commands.Save_Changes_Before_Dropping("Marvok:mnu_File_End_Item_Click (01)"));
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

// ---- Save As ---------------------------------------------------------------------------------------

TEST_F(File_Commands_Test, SaveAsAsksTheMaterialThenOffersTheNameWithoutItsExtension) {
    Small_Job();
    // The name has two dots on purpose. The offered name is cut at the first one, so part.v2.mk3
    // is offered as part and not as part.v2.
    parent().Data_File_Path = Path("jobs/part.v2.mk3");
    // SetUp chose metal. With that choice taken away, the question must speak of plastic, which
    // shows that its text follows the menu.
    env_.Parent.Checked[Menu_Item::Process_Metal] = false;
    Expect_Material();
    env_.File_Chooser.Expect_Save(Path("saved.mk3"));
    EXPECT_EQ(File_Save(d(), env_.S), "");
    const Message_Box_Request& material = env_.Messages.Shown.at(0);
    EXPECT_EQ(material.Title, "加工対象となる材料の確認");
    EXPECT_EQ(material.Text, "ﾌﾟﾗｽﾁｯｸ加工となっています。\r\n\r\nよろしいですか？");
    EXPECT_EQ(material.Buttons, Message_Buttons::Yes_No);
    EXPECT_EQ(material.Icon, Message_Icon::Question);
    const auto& dialog = env_.File_Chooser.Shown.at(0);
    EXPECT_TRUE(dialog.Save);
    EXPECT_EQ(dialog.Title, std::string(Program_Title) + "ﾃﾞｰﾀﾌｧｲﾙ(およびNCﾃﾞｰﾀﾌｧｲﾙ)を保存する");
    EXPECT_EQ(dialog.Filter, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3");
    EXPECT_EQ(dialog.Preset_Name, Path("jobs/part"));
    EXPECT_EQ(parent().Data_File_Path, Path("saved.mk3"));
    EXPECT_EQ(parent().Data_File_Title, "saved.mk3");
    EXPECT_TRUE(d().Saved_Flag);
    EXPECT_TRUE(d().File_Name_Set_Flag);
    EXPECT_TRUE(Called("TitleBar_Display"));
}

struct Refused_Name {
    const char* Name;
    const char* File;
};

// Runs one Save As for a file name whose extension cannot be saved. Name labels the test, and File
// is placed in the temporary folder.
class Save_As_Refused_Names : public File_Commands_Test, public ::testing::WithParamInterface<Refused_Name> {};

TEST_P(Save_As_Refused_Names, WriteNothingAndKeepTheName) {
    Small_Job();
    const Job_State before(d(), parent());
    Expect_Material();
    env_.File_Chooser.Expect_Save(Path(GetParam().File));
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀとして保存できない拡張");
    // A refused extension is reported as "Cancel". Compare the failed write further down, which
    // returns an empty string.
    EXPECT_EQ(File_Save(d(), env_.S), "Cancel");
    const Message_Box_Request& refusal = env_.Messages.Shown.at(1);
    EXPECT_EQ(refusal.Text, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀとして保存できない拡張子です。\r\n\r\n保存を中止します。");
    EXPECT_EQ(refusal.Buttons, Message_Buttons::OK_Cancel);
    EXPECT_EQ(refusal.Icon, Message_Icon::Warning);
    EXPECT_EQ(Job_State(d(), parent()), before);
    // Counts plain files directly in the folder. The BackUp folder made by SetUp is a directory
    // and so does not disturb the zero.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, Save_As_Refused_Names,
                         ::testing::Values(Refused_Name{"Txt", "job.txt"}, Refused_Name{"FourLetters", "job.mk3x"},
                                           Refused_Name{"NoExtension", "job"},
                                           Refused_Name{"NCProgram", "job.nc"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(File_Commands_Test, TheNCFileGoesBesideTheJobWhateverDotsTheFolderHas) {
    Small_Job();
    // The folder name holds a dot as well. Cutting the path at its first dot would turn
    // jobs.old/job.mk3 into jobs.NC, so the last check makes sure that no such file appears.
    Write_All(Path("jobs.old/job.NC"), "old program");
    Expect_Material();
    env_.File_Chooser.Expect_Save(Path("jobs.old/job.mk3"));
    env_.Messages.Expect("NCﾃﾞｰﾀﾌｧｲﾙを保存する", Message_Answer::Yes);
    EXPECT_EQ(File_Save(d(), env_.S), "");
    const Message_Box_Request& replace = env_.Messages.Shown.at(1);
    EXPECT_EQ(replace.Text, Path("jobs.old/job") +
                                ".NC は既に存在します。\r\n\r\n上書きしますか？\r\n\r\n"
                                "[いいえ]をｸﾘｯｸした場合,ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ(*.mk3)も保存しません。");
    // No is preselected, so a hasty Enter keeps the existing NC program.
    EXPECT_EQ(replace.Default_Button, Message_Answer::No);
    EXPECT_NE(Read_All(Path("jobs.old/job.NC")), "old program");
    EXPECT_EQ(Read_All(Path("jobs.NC")), "<missing>");
}

TEST_F(File_Commands_Test, AFailedSaveAsPutsTheNameAndTitleBack) {
    Small_Job();
    d().Saved_Flag = true;  // a saved job saved again under another name
    // Again a plain file in place of a folder, so that the write itself fails after the name has
    // been accepted.
    Write_All(Path("plain"), "x");
    const Job_State before(d(), parent());
    Expect_Material();
    env_.File_Chooser.Expect_Save(Path("plain/other.mk3"));
    env_.Messages.Expect("警告");
    // The empty result does not mean that the file was written: it comes back here too. Whether
    // the save worked has to be read from Saved_Flag, the name and the files.
    EXPECT_EQ(File_Save(d(), env_.S), "");
    // The job was saved before, so Saved_Flag must still be true, and the path and title must be
    // mine.mk3 again instead of the name that failed.
    EXPECT_EQ(Job_State(d(), parent()), before);
}

TEST_F(File_Commands_Test, SavingAsTheOlderNCStyleFileKeepsTheJobsOwnNameAndState) {
    Small_Job();
    d().File_Name_Set_Flag = false;
    parent().Data_File_Title = "新規作成";
    const Job_State before(d(), parent());
    Expect_Material();
    // The capital letters show that the extension is recognised in either case, while the file on
    // disk keeps the spelling typed.
    env_.File_Chooser.Expect_Save(Path("old_style.MKR"));
    EXPECT_EQ(File_Save(d(), env_.S), "");
    EXPECT_NE(Read_All(Path("old_style.MKR")), "<missing>");
    // Both cuts share the feed 500, so F500 stands once near the head and the G01 blocks carry
    // none. The first step gives G00X10.Y0., the other two G01X20.Y0. and G01X20.Y10.
    EXPECT_EQ(Read_All(Path("old_style.NC")),
              *Encode_Shift_JIS("M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;\r\nG22L9101;\r\nG00X10.Y0.;\r\nG22L9100;\r\n"
                                "G01X20.Y0.;\r\nG01X20.Y10.;\r\nG22L9101;\r\nM75;\r\nM99;\r\nM67;\r\nM02;\r\n%;\r\n"));
    EXPECT_EQ(Job_State(d(), parent()), before);
    // Save then runs Save As, since the job still has no file of its own.
    Expect_Material(Message_Answer::No);
    File_OverWrite(d(), env_.S);
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
}

TEST_F(File_Commands_Test, SaveWritesTheJobFileFormatUnderTheJobsNameWhateverItsExtension) {
    Small_Job();
    // Save As would write the older style for this extension. Save ignores it and writes the job
    // file format, which is recognised here by its nine leading characters, [Version].
    parent().Data_File_Path = Path("named.mkr");
    File_OverWrite(d(), env_.S);
    ASSERT_NE(Read_All(Path("named.mkr")), "<missing>");
    EXPECT_EQ(Read_All(Path("named.mkr")).substr(0, 9), "[Version]");
    EXPECT_TRUE(d().Saved_Flag);
    // Saving under the job's own name asks neither about the material nor about replacing a file.
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

// ---- Open ------------------------------------------------------------------------------------------------

class Open_Test : public File_Commands_Test {
protected:
    // A job file of the sample job beside the current (saved) job.
    void Sample_File(const std::string& name) {
        // The sample is encoded as Shift JIS on its way to the disk. The result is dereferenced
        // unchecked, so the sample must hold only characters which that encoding has.
        Write_All(Path(name), *Encode_Shift_JIS(testing::Sample_Job_File_Text));
    }
};

TEST_F(Open_Test, AJobFileBecomesTheJob) {
    Small_Job();
    d().Saved_Flag = true;
    Sample_File("in.mk3");
    // The four top bits are set beforehand. The read must clear the highest and leave the other
    // three, giving 0x70000000.
    env_.Numerical_Input.Display_Frames = static_cast<int32_t>(0xF0000000u);
    env_.File_Chooser.Expect(Path("in.mk3"));
    File_Open(d(), env_.S);

    const auto& dialog = env_.File_Chooser.Shown.at(0);
    EXPECT_FALSE(dialog.Save);
    EXPECT_EQ(dialog.Title, std::string(Program_Title) + "ﾃﾞｰﾀﾌｧｲﾙを開く");
    EXPECT_EQ(dialog.Filter,
              "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3|ﾚｰｻﾞｰ加工機用NCﾃﾞｰﾀﾌｧｲﾙ (*.NC)|*.NC");
    // The sample has four steps, and after a read the target and trace points stand on the last of
    // them.
    EXPECT_EQ(d().Laser_Data_Counter, 4);
    EXPECT_EQ(d().Laser_Data_Target_Point, 4);
    EXPECT_EQ(d().Laser_Data_Trace_Point, 4);
    EXPECT_EQ(d().BasicLineX_Counter, 3);
    // 55.125 is exact in binary floating point, so the plain comparison needs no tolerance.
    EXPECT_EQ(d().BasicLine_mm[3].X, 55.125f);
    EXPECT_EQ(parent().Combo_Items[Reference_Axis::X].size(), 4u);
    EXPECT_EQ(parent().Data_File_Path, Path("in.mk3"));
    EXPECT_EQ(parent().Data_File_Title, "in.mk3");
    EXPECT_TRUE(d().Saved_Flag);
    EXPECT_TRUE(d().File_Name_Set_Flag);
    EXPECT_TRUE(d().Data_Read_Flag);
    EXPECT_FALSE(d().Selected_Flag);
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::File), All_File_Buttons);
    EXPECT_EQ(env_.Numerical_Input.ComboEdit, Edit_Insert);
    EXPECT_EQ(env_.Numerical_Input.Display_Frames, 0x70000000);
    EXPECT_EQ(d().Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_TRUE(Called("Form_Resize"));
    EXPECT_TRUE(Called("TitleBar_Display"));
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
    EXPECT_FALSE(parent().Wait_Cursor);
}

TEST_F(Open_Test, StepsWithoutABlockGetOne) {
    std::string text = testing::Sample_Job_File_Text;
    // The second step's block left out, as files of older versions hold none.
    const std::string block = "G01X20.5Y10.F500;";
    const std::size_t at = text.find(block);
    // Without this stop, a changed sample text would make the erase below throw instead of giving
    // a clear failure.
    ASSERT_NE(at, std::string::npos);
    text.erase(at, block.size());
    Write_All(Path("in.mk3"), *Encode_Shift_JIS(text));
    d().Saved_Flag = true;
    env_.File_Chooser.Expect(Path("in.mk3"));
    File_Open(d(), env_.S);
    ASSERT_EQ(d().Laser_Data_Counter, 4);
    EXPECT_FALSE(d().Laser_Data[2].CodeDirectStrings.empty());
    // The first step did have a block in the file, and that text is kept as it was read.
    EXPECT_EQ(d().Laser_Data[1].CodeDirectStrings, "G00X10.Y10.;");
}

TEST_F(Open_Test, ANameThatDoesNotExistIsToldAndTheDialogComesAgain) {
    d().Saved_Flag = true;
    env_.File_Chooser.Expect(Path("typed.mk3"));
    env_.Messages.Expect("ﾌｧｲﾙが発見できません");
    // The second dialog is cancelled, which ends the command; the job and its title stay as they
    // were.
    env_.File_Chooser.Expect(std::nullopt);
    File_Open(d(), env_.S);
    EXPECT_TRUE(env_.File_Chooser.All_Expected_Shown());
    EXPECT_EQ(env_.Messages.Shown.at(0).Text, "ﾌｧｲﾙ " + Path("typed.mk3") + " が見つかりません。");
    EXPECT_EQ(parent().Data_File_Title, "新規作成");
}

// A file that Open is given but cannot or may not take over. Bytes go to disk unchanged, and
// Answers queues the messages that follow the file dialog.
struct Unread_Case {
    const char* Name;
    const char* File;
    const char* Bytes;
    std::function<void(testing::Test_Env&)> Answers;
};

// The NC question answered, then the file refused and the read reported failed.
void Expect_Unsavable_NC(testing::Test_Env& env, Message_Answer answer) {
    env.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", answer);
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
}

class Open_Without_Success : public Open_Test, public ::testing::WithParamInterface<Unread_Case> {};

// The previous job, its name, title and saved state stay as they were.
TEST_P(Open_Without_Success, LeavesThePreviousJob) {
    // Both saved states run in one test. The snapshot includes Saved_Flag, so a failed read may
    // neither mark an unsaved job as saved nor the reverse.
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "unsaved");
        Small_Job();
        d().Saved_Flag = saved;
        Write_All(Path(GetParam().File), GetParam().Bytes);
        const Job_State before(d(), parent());
        // An unsaved job brings the save question before the dialog, so its answer has to be
        // queued ahead of the answers of the case.
        if (!saved) Expect_Save_Question(Message_Answer::No);
        env_.File_Chooser.Expect(Path(GetParam().File));
        GetParam().Answers(env_);
        File_Open(d(), env_.S);
        EXPECT_TRUE(env_.Messages.All_Expected_Shown());
        EXPECT_EQ(Job_State(d(), parent()), before);
        EXPECT_TRUE(parent().BackUpTimer_Enabled());
        EXPECT_FALSE(parent().Wait_Cursor);
    }
}

// The unsavable programs expect the same two errors whether the conversion question is answered
// Yes or No. Cancel ends the command at that question, and the extension cases are turned away
// before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Open_Without_Success,
    ::testing::Values(
        Unread_Case{"NCQuestionCancelled", "prog.NC", "G01X5.;\r\n",
                    [](testing::Test_Env& env) { env.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Cancel); }},
        // A program holding a step no job file could carry is refused,
        // whether its blocks were to be converted or kept as typed.
        Unread_Case{"NCWithANegativeFeedSpeedToConvert", "prog.NC", "G00X1.;\r\nG01X10.Y10.F-5;\r\n",
                    [](testing::Test_Env& env) { Expect_Unsavable_NC(env, Message_Answer::Yes); }},
        Unread_Case{"NCWithAnEndOutsideTheRangeKeptAsTyped", "prog.NC", "G01X40000.Y10.F300;\r\n",
                    [](testing::Test_Env& env) { Expect_Unsavable_NC(env, Message_Answer::No); }},
        Unread_Case{"NCWithAMacroExpressionToConvert", "prog.NC", "G01X[#1];\r\n",
                    [](testing::Test_Env& env) { Expect_Unsavable_NC(env, Message_Answer::Yes); }},
        Unread_Case{"NCWithASkippedBlockInBracketsKeptAsTyped", "prog.NC", "/G01X5.[SKIP];\r\n",
                    [](testing::Test_Env& env) { Expect_Unsavable_NC(env, Message_Answer::No); }},
        Unread_Case{"BrokenJobFile", "bad.mk3", "rubbish\r\n",
                    [](testing::Test_Env& env) { env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式"); }},
        Unread_Case{"RefusedExtension", "notes.txt", "text",
                    [](testing::Test_Env& env) { env.Messages.Expect("ﾃﾞｰﾀﾌｧｲﾙを開く"); }},
        Unread_Case{"FourLetterExtension", "job.mk3x", "text",
                    [](testing::Test_Env& env) { env.Messages.Expect("ﾃﾞｰﾀﾌｧｲﾙを開く"); }},
        Unread_Case{"NoExtension", "job", "text",
                    [](testing::Test_Env& env) { env.Messages.Expect("ﾃﾞｰﾀﾌｧｲﾙを開く"); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Open_Test, ARefusedExtensionIsNamedAsWritten) {
    d().Saved_Flag = true;
    Write_All(Path("Notes.TXT"), "x");
    env_.File_Chooser.Expect(Path("Notes.TXT"));
    env_.Messages.Expect("ﾃﾞｰﾀﾌｧｲﾙを開く");
    File_Open(d(), env_.S);
    // The extension appears in the message in the operator's spelling, .TXT and not .txt. The
    // title checked next also shows that a message can be expected by a part of its title.
    EXPECT_EQ(env_.Messages.Shown.at(0).Text, "*.TXT は対応していないﾌｧｲﾙ形式です。\r\n\r\nﾌｧｲﾙの読み込みを中止します。");
    EXPECT_EQ(env_.Messages.Shown.at(0).Title, std::string(Program_Title) + "ﾃﾞｰﾀﾌｧｲﾙを開く");
}

TEST_F(Open_Test, AnNCProgramReadWithNoKeepsEveryBlockButReferencesAsTypedCode) {
    d().Saved_Flag = true;
    // Three blocks become steps 1 to 3. The line in brackets becomes reference text, while the G00
    // and G01 lines stay typed code because the answer is No.
    Write_All(Path("prog.nc"), "G00X10.Y0.;\r\n(PART-1)\r\nG01X20.Y0.F500;\r\n");
    env_.File_Chooser.Expect(Path("prog.nc"));
    env_.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::No);
    File_Open(d(), env_.S);
    const Message_Box_Request& question = env_.Messages.Shown.at(0);
    EXPECT_EQ(question.Text,
              "NCﾃﾞｰﾀ･ﾌｧｲﾙを読み込みます。\r\n大切なNCﾃﾞｰﾀ･ﾌｧｲﾙは必ずﾊﾞｯｸｱｯﾌﾟを取っておいて下さい。\r\n\r\n"
              "読み込むNCﾃﾞｰﾀのうち Marvok の内部形式に変換可能なﾃﾞｰﾀは変換しますか？");
    EXPECT_EQ(question.Buttons, Message_Buttons::Yes_No_Cancel);
    ASSERT_EQ(d().Laser_Data_Counter, 3);
    // Entry 0, which stands before the first step, is marked as typed code as well.
    EXPECT_TRUE(d().Laser_Data[0].CodeDirectInput);
    EXPECT_TRUE(d().Laser_Data[1].CodeDirectInput);
    EXPECT_TRUE(d().Laser_Data[2].ReferenceDirectInput);
    EXPECT_FALSE(d().Laser_Data[2].CodeDirectInput);
    EXPECT_TRUE(d().Laser_Data[3].CodeDirectInput);
    // The job has no file of its own yet: unsaved, and Save asks for a name.
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_FALSE(d().File_Name_Set_Flag);
    EXPECT_EQ(parent().Data_File_Title, "prog.nc");
    Expect_Material(Message_Answer::No);
    File_OverWrite(d(), env_.S);
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
}

// A comment line of a program read is saved in the job file as it will
// stand there ever after: opened and saved again, the file is the same, and
// the NC program keeps the comment as written.
TEST_F(Open_Test, AProgramsCommentLineIsSavedTheSameFromTheFirstSave) {
    d().Saved_Flag = true;
    // The uneven spaces inside the brackets are deliberate: trimming or reformatting them would
    // show up in both comparisons below.
    const std::string comment = "(   Programmed by: a CAM of elsewhere   )";
    Write_All(Path("prog.NC"), comment + "\r\nG00X10.Y0.;\r\nG01X20.Y0.F500;\r\n");
    env_.File_Chooser.Expect(Path("prog.NC"));
    env_.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    File_Open(d(), env_.S);
    ASSERT_EQ(d().Laser_Data_Counter, 3);
    ASSERT_TRUE(d().Laser_Data[1].ReferenceDirectInput);
    Expect_Material();
    env_.File_Chooser.Expect_Save(Path("job.mk3"));
    // An NC program gives the job no file of its own, so this Save runs as Save As and uses the
    // two answers queued above.
    File_OverWrite(d(), env_.S);
    const std::string first = Read_All(Path("job.mk3"));
    ASSERT_NE(first, "<missing>");
    // In the job file the comment stands after two tabs and ends with a semicolon. The program had
    // none there, so it is added by the first save.
    EXPECT_NE(first.find("\t\t" + comment + ";\r\n"), std::string::npos) << first;
    EXPECT_NE(Read_All(Path("job.NC")).find(comment + ";\r\n"), std::string::npos) << Read_All(Path("job.NC"));

    env_.File_Chooser.Expect(Path("job.mk3"));
    File_Open(d(), env_.S);
    ASSERT_EQ(d().Laser_Data_Counter, 3);
    d().Saved_Flag = false;
    // No answers are queued this time: job.mk3 is now the job's own file, so Save writes straight
    // to it. The bytes must match those of the first save.
    File_OverWrite(d(), env_.S);
    EXPECT_EQ(Read_All(Path("job.mk3")), first);
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
}

TEST_F(Open_Test, AnNCProgramReadWithYesConvertsItsBlocks) {
    d().Saved_Flag = true;
    Write_All(Path("prog.NC"), "G00X10.Y0.;\r\nG01X20.Y0.F500;\r\n");
    env_.File_Chooser.Expect(Path("prog.NC"));
    env_.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    File_Open(d(), env_.S);
    ASSERT_EQ(d().Laser_Data_Counter, 2);
    // The same kind of G01 block that stays typed code after No becomes an ordinary straight cut
    // after Yes.
    EXPECT_FALSE(d().Laser_Data[2].CodeDirectInput);
    EXPECT_EQ(d().Laser_Data[2].Operation, Op_Straight_Cut);
    EXPECT_TRUE(d().Data_Read_Flag);
}

// ---- New ---------------------------------------------------------------------------------------------------

TEST_F(File_Commands_Test, NewMakesTheOriginAndCentreLinesAndDisablesSave) {
    Job(50);
    d().Saved_Flag = true;
    d().File_Name_Set_Flag = true;
    parent().Data_File_Path = Path("kept.mk3");
    d().Selected_Flag = true;
    // A low bit is set beforehand to show that New fills the upper half of the mask and keeps the
    // lower half, giving 0xFFFF0002.
    parent().Masks[ToolBar_Group::Operation] = 0x2;
    env_.Numerical_Input.ComboOperation = Op_Circle;
    File_New(d(), env_.S);

    EXPECT_EQ(d().Laser_Data_Counter, 0);
    EXPECT_EQ(d().Laser_Data_Target_Point, 0);
    EXPECT_EQ(d().Laser_Data_Trace_Point, 0);
    EXPECT_EQ(d().Laser_Data_Group_Counter, 0);
    // Counter 1 means two lines, origin at index 0 and centre line at 1. Both lie at zero, so the
    // loop below expects empty entries throughout.
    EXPECT_EQ(d().BasicLineX_Counter, 1);
    EXPECT_EQ(d().BasicLineY_Counter, 1);
    for (int k = 0; k <= Max_BasicLine; ++k) {
        EXPECT_EQ(d().BasicLine_mm[k], Coordinates_Type{}) << k;
        EXPECT_EQ(d().BasicLine_Attribute[k], Bool_Index_Type{}) << k;
    }
    EXPECT_EQ(parent().Combo_Items[Reference_Axis::X], (std::vector<std::string>{"加工原点", "中心線"}));
    EXPECT_EQ(parent().Combo_Items[Reference_Axis::Y], (std::vector<std::string>{"加工原点", "中心線"}));
    EXPECT_EQ(parent().Combo_ListIndex[Reference_Axis::X], 0);
    EXPECT_EQ(env_.Numerical_Input.ComboOperation, Op_Straight_Cut);
    EXPECT_EQ(parent().Data_File_Title, "新規作成");
    // The old path remains after New. What marks the job as unnamed is File_Name_Set_Flag, so code
    // must test the flag and not look for an empty path.
    EXPECT_EQ(parent().Data_File_Path, Path("kept.mk3"));
    EXPECT_FALSE(d().File_Name_Set_Flag);
    EXPECT_TRUE(d().Saved_Flag);
    EXPECT_FALSE(d().Selected_Flag);
    // Bit 18 is missing compared with the full mask, which is how Save is disabled for an empty
    // job.
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::File), static_cast<int32_t>(0xFFFB0000u));
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::Coordinates), All_File_Buttons);
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::Operation), static_cast<int32_t>(0xFFFF0002u));
    EXPECT_TRUE(Called("Initialize_ToolBar"));
    EXPECT_TRUE(Called("Display_ToolBar"));
    EXPECT_TRUE(Called("Form_Resize"));
    EXPECT_EQ(d().Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
}

TEST_F(File_Commands_Test, NewFromTheInitialisationNeitherRedrawsNorStartsTheTimer) {
    // The flag tells New that it is called during start-up, where the window is not to be redrawn.
    // SetUp calls it the same way, so the timer has not been started before this point.
    d().Marvok_Initialized_Flag = false;
    File_New(d(), env_.S);
    EXPECT_EQ(d().BasicLineX_Counter, 1);
    EXPECT_FALSE(Called("Form_Resize"));
    EXPECT_FALSE(parent().BackUpTimer_Enabled());
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

// ---- The job's file state after each event --------------------------------------------------------------------

TEST_F(Open_Test, FileStateFollowsEachEvent) {
    // The three values the operator notices: whether Save has a file to write to, whether changes
    // are pending, and the title. The test runs one job through a chain of events, so each
    // expectation depends on the steps before it.
    struct State {
        bool Named;
        bool Saved;
        std::string Title;
    };
    const auto now = [&] { return State{d().File_Name_Set_Flag, d().Saved_Flag, parent().Data_File_Title}; };
    const auto expect = [&](const State& want, const char* event) {
        const State got = now();
        EXPECT_EQ(got.Named, want.Named) << event;
        EXPECT_EQ(got.Saved, want.Saved) << event;
        EXPECT_EQ(got.Title, want.Title) << event;
    };

    File_New(d(), env_.S);
    expect({false, true, "新規作成"}, "New");

    Sample_File("in.mk3");
    env_.File_Chooser.Expect(Path("in.mk3"));
    File_Open(d(), env_.S);
    expect({true, true, "in.mk3"}, "job file read");

    // An edit: the reference text at the end deleted (the older NC-style
    // file below cannot carry it).
    d().Laser_Data_Counter = d().Laser_Data_Target_Point = d().Laser_Data_Trace_Point = 3;
    d().Saved_Flag = false;
    expect({true, false, "in.mk3"}, "edit");

    Write_All(Path("bad.mk3"), "rubbish");
    // The edit left the job unsaved, so Open asks first. The read then fails, and the edited job
    // must still be there under its own name.
    Expect_Save_Question(Message_Answer::No);
    env_.File_Chooser.Expect(Path("bad.mk3"));
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    File_Open(d(), env_.S);
    expect({true, false, "in.mk3"}, "read without success");

    Expect_Material();
    env_.File_Chooser.Expect_Save(Path("older.mkr"));
    File_Save(d(), env_.S);
    // The same values as before the save: writing the older style neither names the job older.mkr
    // nor marks it as saved.
    expect({true, false, "in.mk3"}, "older NC-style file written");
    EXPECT_NE(Read_All(Path("older.mkr")), "<missing>");

    Expect_Material();
    env_.File_Chooser.Expect_Save(Path("out.mk3"));
    File_Save(d(), env_.S);
    expect({true, true, "out.mk3"}, "job file written");

    Write_All(Path("prog.NC"), "G01X5.;\r\n");
    env_.File_Chooser.Expect(Path("prog.NC"));
    env_.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    // Reading a second file does not ask to put the settings back.
    File_Open(d(), env_.S);
    // The title shows the program's name although the job has no file of its own and counts as
    // unsaved. No save question came, since the job had just been written to out.mk3.
    expect({false, false, "prog.NC"}, "NC program read");
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
}

// ---- Settings a file read replaced ------------------------------------------------------------------------------

TEST_F(Open_Test, NewAfterAReadOffersToPutTheSettingsBackOnce) {
    parent().Max_WorkSize_2000mm_Support = false;
    d().Origin_mm = {5.0f, 6.0f};
    d().WorkSize_mm = 300.0f;
    // Stores the settings as they stand before the first read; these are what New later offers to
    // put back.
    Evacuate_Setting_Renewed_by_File_Read(d(), env_.S);
    Write_All(Path("prog.NC"), "G01X5.;\r\n");
    for (int read = 0; read < 2; ++read) {
        // A program just read counts as unsaved, so without this line the second Open would begin
        // with a save question that the test has not queued.
        d().Saved_Flag = true;
        env_.File_Chooser.Expect(Path("prog.NC"));
        env_.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
        File_Open(d(), env_.S);
    }
    // The program read has replaced this setting. It serves as the witness: false after the reads,
    // true again once the operator agrees to put the settings back.
    EXPECT_FALSE(d().Process_Start_Write_at_nc);
    d().Saved_Flag = true;
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成", Message_Answer::Yes);
    File_New(d(), env_.S);
    EXPECT_TRUE(d().Process_Start_Write_at_nc);
    EXPECT_EQ(env_.Messages.Shown.back().Title, std::string(Program_Title) + "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成");
    EXPECT_FALSE(d().Data_Read_Flag);
    // Not again until the next successful read.
    File_New(d(), env_.S);
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    // Two conversion questions from the two reads and one offer from the first New. The second New
    // adds none, since the first one cleared Data_Read_Flag.
    EXPECT_EQ(env_.Messages.Shown.size(), 3u);
}

}  // namespace
}  // namespace marvok
