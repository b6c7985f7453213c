/*
 * Checks the automatic backup of the job: when the timer triggers a write, how the file is
 * replaced, and how it is read back. A tick of BackUpTimer_Timer lowers a countdown and leads to a
 * write once it falls below one; the write stores the text that Make_BackUp_Text builds, and
 * BackUp_Read asks the user before it replaces the job. The tests compare the file with that text,
 * or the job with a Job_State taken beforehand. Message boxes have to be queued with Expect before
 * the call that shows them.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <csignal>

#include "common/logs/error_message.h"
#include "files/auto_backup.h"
#include "files/backup_text.h"
#include "files/file_command_env.h"

namespace marvok {
namespace {

using testing::Job_State;
using testing::Read_All;
using testing::Write_All;

class Auto_Backup : public testing::File_Command_Test {
protected:
    // Reads the usual place of the backup, even while a test points BackUp_File_Path elsewhere, so
    // it can show that the old file survived. A file that does not exist reads as "<missing>".
    std::string Backup() const { return Read_All(Path("BackUp/LaserDataBackUp.LBK")); }
    int16_t Countdown() { return parent().AutoBackUpTimeCounter; }
};

// ---- When a backup is written ------------------------------------------------------------

TEST_F(Auto_Backup, WithAutomaticBackupOffNothingIsEverWritten) {
    Job(12);
    parent().AutoBackUp = false;
    // The next tick would be due to write, so only the switched-off flag can hold it back.
    parent().AutoBackUpTimeCounter = 1;
    BackUpTimer_Timer(d(), env_.S);
    BakuUp_Write(d(), env_.S);
    // A fatal error writes a backup first, when automatic backup is on.
    env_.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env_.Messages.Expect("強制終了", Message_Answer::No);
    Programming_Error_Message(d(), env_.S, "Test (01)", "", "test");
    EXPECT_EQ(Backup(), "<missing>");
    EXPECT_FALSE(parent().BackUpTimer_Enabled());
}

// Writing an empty job would replace the last useful backup with nothing, so the old file has to
// stay.
TEST_F(Auto_Backup, AnEmptyJobIsNotWrittenAndTheCountdownStopsAtItsLowerEnd) {
    Write_All(d().BackUp_File_Path, "last backup");
    // Three ticks take the countdown from 1 through 0 and -1 to -2: with nothing written, it is
    // not started again.
    parent().AutoBackUpTimeCounter = 1;
    for (int minute = 0; minute < 3; ++minute) BackUpTimer_Timer(d(), env_.S);
    EXPECT_EQ(Countdown(), -2);
    EXPECT_EQ(Backup(), "last backup");

    // The first tick reaches -32768, the lowest int16_t value, and the second must stay there and
    // not wrap round to a positive count.
    parent().AutoBackUpTimeCounter = -32767;
    BackUpTimer_Timer(d(), env_.S);
    BackUpTimer_Timer(d(), env_.S);
    EXPECT_EQ(Countdown(), -32768);
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

TEST_F(Auto_Backup, TickBelowOneWritesTheBackupAndStartsTheCountdownAgain) {
    Job(40);
    d().Program_Debug_Flag = true;
    // The first tick leaves 1, which is not below one, so nothing is written. The second reaches
    // 0, writes the file and sets the countdown back to 5.
    parent().AutoBackUpTimeCounter = 2;
    BackUpTimer_Timer(d(), env_.S);
    EXPECT_EQ(Backup(), "<missing>");
    EXPECT_EQ(Countdown(), 1);

    BackUpTimer_Timer(d(), env_.S);
    EXPECT_EQ(Backup(), Make_BackUp_Text(d()));
    EXPECT_EQ(Countdown(), 5);
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
    EXPECT_FALSE(parent().NowAutoBackUp);
    EXPECT_FALSE(parent().Wait_Cursor);
    EXPECT_EQ(parent().Comment_Picture, "No_Picture");
    // The debug viewer's countdown follows every change: each tick, and the
    // start and end of the write.
    EXPECT_EQ(env_.Viewers.Calls, std::vector<std::string>(4, "Debug_Laser_Data_Sub"));
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

TEST_F(Auto_Backup, WaitingOnlyStopsTheTimer) {
    parent().Timer_Enabled = true;
    // No write is in progress, so there is nothing to wait for and the call returns with the timer
    // stopped.
    Wait_AutoBackUp(d(), env_.S);
    EXPECT_FALSE(parent().BackUpTimer_Enabled());
    // The data-file services the engine calls are these procedures.
    parent().Timer_Enabled = true;
    Job(3);
    Data_File_Services& services = data_files_;
    services.Wait_AutoBackUp();
    EXPECT_FALSE(parent().BackUpTimer_Enabled());
    services.BakuUp_Write();
    EXPECT_EQ(Backup(), Make_BackUp_Text(d()));
}

// During a write (a box of another procedure, a nested timer tick) a
// second write returns at once and a wait only stops the timer.
TEST_F(Auto_Backup, AWriteReachedDuringAWriteReturns) {
    Job(3000);
    Write_All(d().BackUp_File_Path, "last backup");
    bool nested = false;
    // The callback runs while the write is under way. It can be called more than once for a long
    // job, so the nested flag limits the checks to the first call.
    BakuUp_Write(d(), env_.S, [&](std::size_t) {
        if (nested) return;
        nested = true;
        EXPECT_TRUE(parent().NowAutoBackUp);
        // The inner write must return without clearing NowAutoBackUp, which belongs to the outer
        // one; otherwise a third write could start in the middle of it.
        BakuUp_Write(d(), env_.S);
        EXPECT_TRUE(parent().NowAutoBackUp);
        // The file under the final name still has its old content: the new text appears there only
        // once the write is complete.
        EXPECT_EQ(Backup(), "last backup");
        // Switched on again so that the stop can be seen. The wait must not wait for the write to
        // end, because the write cannot go on until this callback returns.
        parent().Timer_Enabled = true;
        Wait_AutoBackUp(d(), env_.S);
        EXPECT_FALSE(parent().BackUpTimer_Enabled());
    });
    EXPECT_TRUE(nested);
    EXPECT_EQ(Backup(), Make_BackUp_Text(d()));
    EXPECT_FALSE(parent().NowAutoBackUp);
}

// ---- A backup that cannot be written ---------------------------------------------------------

// Records whether a backup was in progress when each box was shown.
class Box_Watch : public Message_Box_Port {
public:
    // Wraps another message port and passes each request on. Only references are kept, so the port
    // and the parent must outlive this object.
    Box_Watch(Message_Box_Port& inner, Parent_Object_Type& parent) : inner_(inner), parent_(parent) {}
    Message_Answer Show(const Message_Box_Request& request) override {
        // Noted before the request is passed on, so it tells the state at the moment the box
        // opens.
        During_Backup.push_back(parent_.NowAutoBackUp);
        return inner_.Show(request);
    }
    std::vector<bool> During_Backup;

private:
    Message_Box_Port& inner_;
    Parent_Object_Type& parent_;
};

TEST_F(Auto_Backup, AFailedWriteKeepsTheOldBackupAndWarnsOnceUntilABackupSucceeds) {
    Box_Watch watch(env_.Messages, parent());
    // Only a pointer is stored, so watch has to live through each call in this test that can show
    // a box.
    env_.S.Messages = &watch;
    Job(8);
    const std::string folder_path = d().BackUp_File_Path;
    Write_All(folder_path, "last backup");
    // A folder that is a file: nothing can be created in it.
    Write_All(Path("plain"), "x");
    d().BackUp_File_Path = Path("plain/LaserDataBackUp.LBK");
    parent().AutoBackUpTimeCounter = 1;
    env_.Messages.Expect("警告");
    BackUpTimer_Timer(d(), env_.S);
    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    EXPECT_NE(env_.Messages.Shown[0].Text.find(Path("plain/LaserDataBackUp.LBK")), std::string::npos);
    EXPECT_NE(env_.Messages.Shown[0].Text.find("に書き込めない"), std::string::npos);
    // The warning comes after NowAutoBackUp has been cleared, so a backup started while the box is
    // open is not turned away as a nested one.
    EXPECT_EQ(watch.During_Backup, std::vector<bool>{false});
    // It ended like a written backup.
    EXPECT_EQ(Countdown(), 5);
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
    EXPECT_FALSE(parent().Wait_Cursor);
    EXPECT_EQ(parent().Comment_Picture, "No_Picture");

    // Again: no second box.
    BakuUp_Write(d(), env_.S);
    EXPECT_EQ(env_.Messages.Shown.size(), 1u);

    // A backup that succeeds ends the silence.
    d().BackUp_File_Path = folder_path;
    BakuUp_Write(d(), env_.S);
    EXPECT_EQ(Backup(), Make_BackUp_Text(d()));

    // A job holding a text the backup cannot carry: the old backup stays.
    const std::string written = Backup();
    // The backup holds one value per line, so a line break inside a text would shift the values
    // after it.
    d().Laser_Data[3].ReferenceDirectStrings = "two\r\nlines";
    // A box is due again, because the successful backup in between ended the silence. Without it
    // this failure would pass unannounced.
    env_.Messages.Expect("警告");
    BakuUp_Write(d(), env_.S);
    EXPECT_EQ(Backup(), written);
    ASSERT_EQ(env_.Messages.Shown.size(), 2u);
    EXPECT_NE(env_.Messages.Shown[1].Text.find("ﾃﾞｰﾀ番号3のReferenceDirectStringsに改行がある"), std::string::npos);
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
}

// The program killed between two pieces of the backup's write: the old
// backup is whole, and the next backup and its read succeed.
TEST_F(Auto_Backup, KilledDuringTheWriteTheOldBackupStaysWhole) {
    // In this style the child is forked and goes straight on from here, without starting the test
    // program anew. It therefore has the same job and the same folder, and the parent can inspect
    // the file afterwards.
    GTEST_FLAG_SET(death_test_style, "fast");
    Job(4);
    BakuUp_Write(d(), env_.S);
    const std::string old = Backup();
    ASSERT_EQ(old, Make_BackUp_Text(d()));

    Job(3000);
    // The text must need more than two pieces, or the kill after the first might come when all of
    // it has already been written.
    ASSERT_GT(Make_BackUp_Text(d()).size(), 2 * BackUp_Write_Chunk);
    // SIGKILL cannot be caught, so the child runs no destructors or cleanup, as when the program
    // is ended from outside.
    EXPECT_EXIT(BakuUp_Write(d(), env_.S,
                             [](std::size_t written) {
                                 if (written >= BackUp_Write_Chunk) std::raise(SIGKILL);
                             }),
                ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Backup(), old);

    // This write has to cope with whatever the killed one left in the folder.
    BakuUp_Write(d(), env_.S);
    const BackUp_Read_Result read = Read_BackUp_Text(Backup());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Job.Laser_Data_Counter, 3000);
}

// ---- Reading the backup ------------------------------------------------------------------------

TEST_F(Auto_Backup, AMissingBackupIsToldAndNothingChanges) {
    Job(5);
    const Job_State before(d(), parent());
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの読み込み");
    BackUp_Read(d(), env_.S);
    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    EXPECT_EQ(env_.Messages.Shown[0].Text, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙが存在しません。\r\n(" + d().BackUp_File_Path +
                                               ")\r\n\r\nﾌｧｲﾙを読み込む事はできません。");
    EXPECT_EQ(env_.Messages.Shown[0].Icon, Message_Icon::Information);
    EXPECT_EQ(Job_State(d(), parent()), before);
    // The timer must run again even after a read that gave up, or no further backup would be
    // taken.
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
}

TEST_F(Auto_Backup, NoKeepsTheJob) {
    Job(5);
    BakuUp_Write(d(), env_.S);
    QFile file(QString::fromStdString(d().BackUp_File_Path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A fixed time makes the question's text predictable. The hour is shown without a leading
    // zero, as 9:05:07.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)), QFileDevice::FileModificationTime));
    file.close();
    // A job that differs from the one in the backup, so an unwanted read would show in the
    // comparison.
    Job(9);
    const Job_State before(d(), parent());
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::No);
    BackUp_Read(d(), env_.S);
    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    const Message_Box_Request& asked = env_.Messages.Shown[0];
    EXPECT_EQ(asked.Text,
              "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙは 2026/12/14 9:05:07 に作成されています。\r\n\r\n"
              "このﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込みますか？\r\n\r\n"
              "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込んだ場合は、現在作成中のﾃﾞｰﾀは失われます。");
    EXPECT_EQ(asked.Buttons, Message_Buttons::Yes_No);
    // Yes throws away the current job, so pressing Enter without reading must not choose it.
    EXPECT_EQ(asked.Default_Button, Message_Answer::No);
    EXPECT_EQ(Job_State(d(), parent()), before);
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
}

TEST_F(Auto_Backup, YesReplacesTheJobWithTheBackup) {
    Job(120, 3);
    // The mark is set before the backup is written, yet the recovered step must come back
    // unselected; the comparison below clears it in the expected record.
    d().Laser_Data[7].Selected = true;
    BakuUp_Write(d(), env_.S);
    // Copied because the next Job call overwrites the records. The 121 entries are record 0 and
    // steps 1 to 120.
    const std::vector<Laser_Data_Type> records(d().Laser_Data.begin(), d().Laser_Data.begin() + 121);
    const auto lines = d().BasicLine_mm;
    const int16_t x_lines = d().BasicLineX_Counter, y_lines = d().BasicLineY_Counter;
    int16_t highest_group = 0;
    for (int i = 1; i <= 120; ++i) highest_group = std::max(highest_group, d().Laser_Data[i].Group);

    Job(30, 11);
    // A leftover count, far from the backup's groups, shows that the counter is worked out anew
    // from the steps read and not kept.
    d().Laser_Data_Group_Counter = 900;
    d().Data_Read_Flag = true;
    parent().Data_File_Path = Path("mine.mk3");
    parent().Data_File_Title = "mine.mk3";
    d().File_Name_Set_Flag = true;
    d().Selected_Flag = true;
    Forget();
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    BackUp_Read(d(), env_.S);

    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    EXPECT_EQ(d().Laser_Data_Counter, 120);
    EXPECT_EQ(d().Laser_Data_Target_Point, 120);
    EXPECT_EQ(d().Laser_Data_Trace_Point, 120);
    for (int i = 0; i <= 120; ++i) {
        Laser_Data_Type want = records[static_cast<std::size_t>(i)];
        want.Selected = false;
        EXPECT_EQ(d().Laser_Data[static_cast<std::size_t>(i)], want) << i;
    }
    // The next group is numbered past every group of the backup.
    EXPECT_EQ(d().Laser_Data_Group_Counter, highest_group);
    EXPECT_EQ(d().BasicLineX_Counter, x_lines);
    EXPECT_EQ(d().BasicLineY_Counter, y_lines);
    for (int k = 0; k <= x_lines; ++k) EXPECT_EQ(d().BasicLine_mm[k].X, lines[k].X) << k;
    for (int k = 0; k <= y_lines; ++k) EXPECT_EQ(d().BasicLine_mm[k].Y, lines[k].Y) << k;
    // The lists of the main window and the palette name every line again.
    EXPECT_EQ(parent().Combo_Items[Reference_Axis::X].size(), static_cast<std::size_t>(d().BasicLineX_Counter + 1));
    const auto centre_2_list = std::make_pair(Reference_Axis::Y, int16_t{NifCenter2_Index});
    EXPECT_EQ(env_.Numerical_Input.Lists[centre_2_list].size(),
              static_cast<std::size_t>(d().BasicLineY_Counter + 1));
    // Unnamed and unsaved, Save disabled; selection and trace from the end.
    EXPECT_EQ(parent().Data_File_Title, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取り");
    // The old path stays, but with File_Name_Set_Flag off the recovered job does not count as
    // named after it.
    EXPECT_EQ(parent().Data_File_Path, Path("mine.mk3"));
    EXPECT_FALSE(d().File_Name_Set_Flag);
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_FALSE(d().Selected_Flag);
    EXPECT_TRUE(d().Data_Read_Flag);
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::File), 0x000B0000);
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::EditSelect) & 0x10000, 0x10000);
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::Trace) & 0x30000, 0x30000);
    // The undo ring starts with the recovered job: nothing to undo.
    EXPECT_EQ(d().Undo_Data_Alocation_Table_Counter, 1);
    EXPECT_EQ(parent().ToolBar_Mask(ToolBar_Group::Undo), 0);
    const auto& calls = parent().Calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Form_Resize"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TitleBar_Display"), calls.end());
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
    EXPECT_FALSE(parent().Wait_Cursor);
}

// The job recovered from its backup saves to the same files, byte for byte.
TEST_F(Auto_Backup, ARecoveredJobSavesTheSameJobAndNCFiles) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // The three rounds use jobs of 400, 800 and 1200 steps with different seeds.
        Job(static_cast<int16_t>(400 * seed), seed);
        parent().Data_File_Path = Path("original.mk3");
        // One call writes both the job file and the NC file beside it, under the same base name.
        ASSERT_TRUE(File_Write_Marvok_Data(d(), env_.S));
        BakuUp_Write(d(), env_.S);

        d().Marvok_Initialized_Flag = true;
        // Empties the job, so what is saved afterwards can only have come from the backup.
        File_New(d(), env_.S);
        ASSERT_EQ(d().Laser_Data_Counter, 0);
        env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
        BackUp_Read(d(), env_.S);
        parent().Data_File_Path = Path("recovered.mk3");
        ASSERT_TRUE(File_Write_Marvok_Data(d(), env_.S));

        EXPECT_EQ(Read_All(Path("recovered.mk3")), Read_All(Path("original.mk3")));
        EXPECT_EQ(Read_All(Path("recovered.NC")), Read_All(Path("original.NC")));
    }
}

TEST_F(Auto_Backup, ABrokenBackupIsToldTwiceThenNewAsksAndTheJobIsUntouchedTillThen) {
    Job(6);
    Write_All(d().BackUp_File_Path, "0\r\n0\r\n0\r\n0\r\n1\r\n1\r\nFalse\r\n\r\nFalse\r\n\r\nx\r\n");
    const Job_State before(d(), parent());
    bool job_untouched_at_new = false;
    // Stands in for the File menu: it compares the job just before New runs, then runs New for
    // real.
    parent().On_File_Operation = [&](int16_t index) {
        ASSERT_EQ(index, 0);
        job_untouched_at_new = Job_State(d(), parent()) == before;
        File_New(d(), env_.S);
    };
    // The boxes come in this order: the question, the report on the broken file, the notice that a
    // new job follows, and New's own question about saving.
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの読み込み");
    env_.Messages.Expect("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取り失敗");
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Cancel);
    BackUp_Read(d(), env_.S);

    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    EXPECT_TRUE(job_untouched_at_new);
    // New as the File menu runs it, with its hint.
    EXPECT_EQ(std::count(parent().Calls.begin(), parent().Calls.end(), "mnu_File_C_Item_Click(0)"), 1);
    const auto& shown = env_.Messages.Shown;
    ASSERT_EQ(shown.size(), 4u);
    // Compares only the fixed part of the message. The cut is at the bracket that follows a blank
    // line; the bracket before the path follows a single line break and is not matched.
    EXPECT_EQ(shown[1].Text.substr(0, shown[1].Text.find("\r\n\r\n(")),
              "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙが正しくありません。\r\n(" + d().BackUp_File_Path +
                  ")\r\n以前のﾊﾞｰｼﾞｮﾝのﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙか、ﾌｧｲﾙが破損している可能性があります。\r\n\r\n"
                  "ﾌｧｲﾙを読み込む事はできません。");
    // Where the file went wrong: record 0's Operation is not a number.
    EXPECT_NE(shown[1].Text.find("11行目"), std::string::npos);
    EXPECT_EQ(shown[2].Text, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取りに失敗しました。\r\n\r\nﾚｰｻﾞｰ加工機用ﾃﾞｰﾀを新規作成します。");
    // New's save question was answered Cancel: the job is as it was.
    EXPECT_EQ(Job_State(d(), parent()), before);
    EXPECT_TRUE(parent().BackUpTimer_Enabled());
}

// A backup holding a value that a job file cannot carry is refused as a
// broken one, naming the file, the line and the value; the job stays.
struct Uncarried_Value {
    const char* Name;
    int Record;  // -1: the reference lines' head
    int Field;   // of the record, or the line of the head (0-based)
    const char* Text;
    const char* Told;
};

class Auto_Backup_Uncarried : public Auto_Backup, public ::testing::WithParamInterface<Uncarried_Value> {};

TEST_P(Auto_Backup_Uncarried, RefusesTheBackupNamingFileLineAndValue) {
    Job(6);
    std::string text = Make_BackUp_Text(d());
    std::vector<std::string> lines;
    // Each line of the text ends with a line break, the last one too, so the search always finds
    // one and the loop stops exactly at the end.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // Four positions and two counters, then each auxiliary line and its mark.
    const int head = 6 + 2 * (d().BasicLineX_Counter - 1) + 2 * (d().BasicLineY_Counter - 1);
    const int line =
        GetParam().Record < 0 ? GetParam().Field + 1 : head + GetParam().Record * 44 + GetParam().Field + 1;
    lines[static_cast<std::size_t>(line - 1)] = GetParam().Text;
    text.clear();
    for (const std::string& l : lines) text += l + "\r\n";
    Write_All(d().BackUp_File_Path, text);
    const Job_State before(d(), parent());
    // New does nothing here, so the final comparison shows what the read alone did to the job.
    parent().On_File_Operation = [](int16_t) {};
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの読み込み");
    env_.Messages.Expect("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取り失敗");

    BackUp_Read(d(), env_.S);

    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    const std::string told = env_.Messages.Shown.at(1).Text;
    EXPECT_NE(told.find("(" + d().BackUp_File_Path + ")"), std::string::npos) << told;
    EXPECT_NE(told.find(std::to_string(line) + "行目 " + GetParam().Told), std::string::npos) << told;
    EXPECT_EQ(Job_State(d(), parent()), before);
}

// The value 3e38 still fits into a float, so it is refused for its range and not because it cannot
// be read. The negative speed gets a different wording, as a value that was not stored properly.
INSTANTIATE_TEST_SUITE_P(
    Values, Auto_Backup_Uncarried,
    ::testing::Values(
        Uncarried_Value{"StartX", 2, 8, "40000", "ﾃﾞｰﾀ番号2のStart_mm.Xの値(40000)が保存できる範囲(-32768～32767)の外にある"},
        Uncarried_Value{"EndY", 3, 11, "-1e30", "ﾃﾞｰﾀ番号3のEnd_mm.Yの値(-1e30)が保存できる範囲"},
        Uncarried_Value{"Radius", 1, 14, "3e38", "ﾃﾞｰﾀ番号1のRadius_mmの値(3e38)が保存できる範囲"},
        Uncarried_Value{"FeedSpeed", 4, 25, "-7", "ﾃﾞｰﾀ番号4のForwardingSpeedが正しく保存されていない(-7)"},
        Uncarried_Value{"CentreLine", -1, 2, "1e30", "中心線(X)の値(1e30)が保存できる範囲"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Auto_Backup, AStepWhoseGroupLiesOutsideIsReadAloneAndNoted) {
    Job(4);
    d().Laser_Data[4].Group = 3;
    // From step 4 the displacement leads to step 6, beyond the four steps of this job.
    d().Laser_Data[4].Sub_Operation.Displacement_Pointer = 2;
    BakuUp_Write(d(), env_.S);
    // Only the question is queued: the backup is accepted, and the repair of the step goes to the
    // log without a box.
    env_.Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    BackUp_Read(d(), env_.S);
    // Group and displacement are both cleared, as a displacement left behind would still lead
    // outside the list.
    EXPECT_EQ(d().Laser_Data[4].Group, 0);
    EXPECT_EQ(d().Laser_Data[4].Sub_Operation.Displacement_Pointer, 0);
    ASSERT_EQ(parent().Log_Entries.size(), 1u);
    EXPECT_NE(parent().Log_Entries[0].second.find("ﾃﾞｰﾀ番号4"), std::string::npos);
}

}  // namespace
}  // namespace marvok
