/*
 * Runs the saving and reading of job files in a temporary folder with fakes around them, and
 * compares files on disk, job flags, message boxes and progress texts. A save turns the job into
 * an NC program and writes both files side by side; the failing cases check that files and flags
 * stay as they were. A read puts steps and reference lines into the Read_ fields and, for a new
 * job, takes over settings as well. Snapshots taken before and after a failed read must be equal.
 * Each test announces the message boxes it expects before the call that raises them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>
#include <memory>

#include "engine/nc/code_table_catalogue.h"
#include "engine/edits/delete_laser_data.h"
#include "engine/inserts/insert_laser_data.h"
#include "files/job_file_procedures.h"
#include "files/job_file_samples.h"
#include "files/nc_program_link.h"
#include "files/shift_jis_text.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Expect_Sample_Job_Records;
using testing::Fill_Sample_Job;
using testing::Sample_Job_File_Text;

// As a signed number this is -65536: the upper 16 bits set, the lower 16 clear. The tests expect
// this mask after saves that succeed and after saves that fail, so both paths must end with the
// same toolbar state.
constexpr int32_t All_File_Buttons = static_cast<int32_t>(0xFFFF0000u);

// The marker text keeps a file that cannot be opened apart from an empty one. A folder of the
// given name also reads as "<missing>", which the case with a folder in place of the NC file
// relies on.
std::string Read_All(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Bytes go out as given, so text must be encoded to Shift-JIS by the caller. ASSERT_TRUE returns
// from this helper only, which is why it must return void; the calling test records the failure
// but runs on.
void Write_All(const std::string& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class Job_File_Procedures : public ::testing::Test {
protected:
    // Runs before each test body, which can then change these values. Sound is off and metal is
    // checked from the start, so a test about sound or about the menu has to set its own state.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        env_.Parent.SoundOn = false;
        env_.Parent.Checked[Menu_Item::Process_Metal] = true;
        env_.Parent.Data_File_Path = Path("job.mk3");
        env_.d().Marvok_Initialized_Flag = true;
        Load_Default_Code_Tables(env_.d());
        Set_Code_Role_Indexes(env_.d());
        Renew_Beam_Codes(env_.d(), env_.S);
    }
    std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
    Definition& d() { return env_.d(); }

    // The folder and its contents are removed when the fixture is destroyed, and each test gets
    // its own fixture, so no file passes from one test to the next. Being declared before env_, it
    // is also destroyed after it.
    QTemporaryDir dir_;
    testing::Test_Env env_;
};

// ---- Saving -----------------------------------------------------------------------------

TEST_F(Job_File_Procedures, SaveWritesTheJobFileAndTheNCProgramBesideIt) {
    Fill_Sample_Job(d());
    d().Saved_Flag = false;
    // With automatic backup on, the backup timer must be running again at the end of the save. The
    // viewer test leaves it off and expects the opposite.
    env_.Parent.AutoBackUp = true;
    File_Write_Marvok_Data(d(), env_.S);

    EXPECT_EQ(Read_All(Path("job.mk3")), *Encode_Shift_JIS(Sample_Job_File_Text));
    const std::string nc = Read_All(Path("job.NC"));
    // The program is made a second time from the same job and compared byte by byte with the file.
    // The next check holds the first 22 characters as a literal (6 + 6 + 7 + 3, line ends
    // included), so an error shared by both conversions would still show at the start.
    EXPECT_EQ(nc, *Encode_Shift_JIS(Make_NC_Program_For_Save(d(), env_.S).Text));
    EXPECT_EQ(nc.substr(0, 22), "M66;\r\nG90;\r\nF500;\r\nG00");
    EXPECT_TRUE(d().Saved_Flag);
    EXPECT_TRUE(d().File_Name_Set_Flag);
    EXPECT_EQ(env_.Parent.ToolBar_Mask(ToolBar_Group::File), All_File_Buttons);
    EXPECT_TRUE(env_.Parent.BackUpTimer_Enabled());
    EXPECT_FALSE(env_.Parent.Progress_Shown);
    EXPECT_FALSE(env_.Parent.Wait_Cursor);
    EXPECT_EQ(env_.Parent.Comment_Text, "");
    EXPECT_EQ(env_.Parent.Comment_Picture, "No_Picture");
    EXPECT_EQ(env_.Data_Files.Calls, std::vector<std::string>{"Wait_AutoBackUp"});
    // Stops the test here if there are too few entries, since the indexes below and back() need
    // them to exist.
    ASSERT_GE(env_.Parent.Progress.size(), 4u);
    EXPECT_EQ(env_.Parent.Progress[0], "ﾌｧｲﾙ書き込み開始");
    EXPECT_EQ(env_.Parent.Progress[1], "bar -1");
    EXPECT_EQ(env_.Parent.Progress[2], "NCﾃﾞｰﾀへの変換処理中");
    EXPECT_EQ(env_.Parent.Progress.back(), "NCﾃﾞｰﾀの書き込み処理中");
    // Neither viewer is open.
    EXPECT_TRUE(env_.Viewers.Calls.empty());
}

TEST_F(Job_File_Procedures, JobThatCannotBeConvertedToNCIsNotSaved) {
    Fill_Sample_Job(d());
    d().Laser_Data[2].Operation = 9;  // no operation the converter knows
    Write_All(Path("job.mk3"), "old job");
    d().Saved_Flag = false;
    // Set beforehand so that the check below shows a failed save does not clear it. Saved_Flag
    // starts false and must not become true.
    d().File_Name_Set_Flag = true;
    env_.Parent.AutoBackUp = true;
    env_.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env_.Messages.Expect("強制終了", Message_Answer::No);
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの形式");
    // This is the fourth box, Shown[3], which tells the user that saving stops. The warning after
    // it is Shown[4] and carries the description and the place of the fault. The boxes are checked
    // by these positions, so an added or removed box shifts the indexes below.
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀをNCﾃﾞｰﾀに変換できない", Message_Answer::Cancel);
    env_.Messages.Expect("警告");
    File_Write_Marvok_Data(d(), env_.S);

    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    EXPECT_EQ(env_.Messages.Shown[3].Text, "保存を中止します。");
    EXPECT_EQ(env_.Messages.Shown[3].Buttons, Message_Buttons::OK_Cancel);
    EXPECT_NE(env_.Messages.Shown[4].Text.find("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀをNCﾃﾞｰﾀに変換できない"), std::string::npos);
    EXPECT_NE(env_.Messages.Shown[4].Text.find("Marvok:File_Write_Marvok_Data (01)"), std::string::npos);
    // The old job file survives and no NC file appears, so the conversion has to succeed before
    // either file is replaced.
    EXPECT_EQ(Read_All(Path("job.mk3")), "old job");
    EXPECT_EQ(Read_All(Path("job.NC")), "<missing>");
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_TRUE(d().File_Name_Set_Flag);
    EXPECT_EQ(env_.Parent.ToolBar_Mask(ToolBar_Group::File), All_File_Buttons);
    EXPECT_TRUE(env_.Parent.BackUpTimer_Enabled());
    EXPECT_FALSE(env_.Parent.Wait_Cursor);
}

TEST_F(Job_File_Procedures, SaveRefreshesOpenViewersAndPlaysTheCompleteSound) {
    // No steps are filled in: a job with one reference line each way and nothing else can be
    // saved.
    d().BasicLineX_Counter = d().BasicLineY_Counter = 1;
    d().NC_Data_Indication_Flag = true;
    d().Program_Debug_Flag = true;
    env_.Parent.SoundOn = true;
    // The button sound is off, yet the completion sound is expected, so the two do not depend on
    // one switch.
    d().Button_Wave_SoundOn = false;
    d().Complete_Wave_FileName = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";
    File_Write_Marvok_Data(d(), env_.S);
    EXPECT_TRUE(d().Saved_Flag);
    EXPECT_EQ(env_.Viewers.Calls, (std::vector<std::string>{"Make_NC_Data_Display", "Debug_Laser_Data"}));
    EXPECT_EQ(env_.Sound.Played, std::vector<std::string>{d().Complete_Wave_FileName});
    EXPECT_FALSE(env_.Parent.BackUpTimer_Enabled());  // automatic backup is off
}

TEST_F(Job_File_Procedures, NCFileGoesBesideTheJobWhateverTheFolderNames) {
    d().BasicLineX_Counter = d().BasicLineY_Counter = 1;
    // The job name has two dots and both folders have one. The NC name is cut at the first dot of
    // the file name, so "a.b.mk3" gives "a.NC", while the dots in ".local" and "jobs.v2" must not
    // count. The last check looks for ".local.NC", where a cut at the first dot of the relative
    // path would put the file.
    env_.Parent.Data_File_Path = Path(".local/jobs.v2/a.b.mk3");
    QDir().mkpath(QString::fromStdString(Path(".local/jobs.v2")));
    EXPECT_EQ(NC_File_Name_For(d(), env_.S, env_.Parent.Data_File_Path), Path(".local/jobs.v2/a.NC"));
    File_Write_Marvok_Data(d(), env_.S);
    EXPECT_NE(Read_All(Path(".local/jobs.v2/a.b.mk3")), "<missing>");
    EXPECT_NE(Read_All(Path(".local/jobs.v2/a.NC")), "<missing>");
    EXPECT_EQ(Read_All(Path(".local.NC")), "<missing>");
}

// One way to make a save fail. prepare spoils the filled sample job or the folder, job_name is
// relative to the temporary folder, and description_part is text that must occur somewhere in the
// warning.
struct Save_Failure_Case {
    const char* name;
    // A plain function pointer, so the lambdas in the case list cannot capture anything; the job
    // and the folder reach them as arguments.
    void (*prepare)(Definition&, const std::string& dir);
    const char* job_name;
    const char* description_part;
};

class Job_File_Save_Failure : public Job_File_Procedures,
                              public ::testing::WithParamInterface<Save_Failure_Case> {};

// A save that fails touches no file and leaves the job's state as it was.
TEST_P(Job_File_Save_Failure, LeavesBothFilesAndFlagsAsTheyWere) {
    Fill_Sample_Job(d());
    // Runs after the sample is filled, because it overwrites single fields of it, and before the
    // old contents are read below, because it may put files in place.
    GetParam().prepare(d(), dir_.path().toStdString());
    env_.Parent.Data_File_Path = Path(GetParam().job_name);
    const std::string old_job = Read_All(env_.Parent.Data_File_Path);
    const std::string old_nc = Read_All(NC_File_Name_For(d(), env_.S, env_.Parent.Data_File_Path));
    // Hidden files are listed too, so that a temporary whose name starts with a dot would also be
    // noticed. Folders are not listed, which keeps the folder named job.NC out of the comparison.
    const QStringList files_before = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    d().Saved_Flag = false;
    // A successful save sets both flags, so starting from false makes a wrongly reported success
    // visible.
    d().File_Name_Set_Flag = false;
    env_.Messages.Expect("警告");
    File_Write_Marvok_Data(d(), env_.S);

    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    EXPECT_NE(env_.Messages.Shown[0].Text.find(GetParam().description_part), std::string::npos)
        << env_.Messages.Shown[0].Text;
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_FALSE(d().File_Name_Set_Flag);
    EXPECT_EQ(Read_All(env_.Parent.Data_File_Path), old_job);
    EXPECT_EQ(Read_All(NC_File_Name_For(d(), env_.S, env_.Parent.Data_File_Path)), old_nc);
    EXPECT_EQ(env_.Parent.ToolBar_Mask(ToolBar_Group::File), All_File_Buttons);
    EXPECT_FALSE(env_.Parent.Progress_Shown);
    EXPECT_FALSE(env_.Parent.Wait_Cursor);
    // No temporary is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), files_before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Job_File_Save_Failure,
    ::testing::Values(
        Save_Failure_Case{"CommaInAReferenceText",
                          [](Definition& d, const std::string& dir) {
                              // Some cases put old files in place to show that both survive. Where
                              // a case writes none, both reads give "<missing>" before and after,
                              // which shows that the failed save created nothing.
                              d.Laser_Data[4].ReferenceDirectStrings = "(a,b)";
                              Write_All(dir + "/job.mk3", "old job");
                              Write_All(dir + "/job.NC", "old NC");
                          },
                          "job.mk3", "ﾃﾞｰﾀ番号4のReferenceDirectStringsに保存できない文字(,)がある"},
        Save_Failure_Case{"NotShiftJis",
                          [](Definition& d, const std::string&) { d.MetalBeamOFF = "L9101€"; }, "job.mk3",
                          "MetalBeamOFFにShift-JISで保存できない文字がある"},
        Save_Failure_Case{"FolderMissing", [](Definition&, const std::string&) {}, "no/such/folder/job.mk3",
                          "に書き込めないため保存を中止する"},
        // The NC program cannot be written: the job file is not replaced either.
        Save_Failure_Case{"NCFileIsAFolder",
                          [](Definition&, const std::string& dir) {
                              Write_All(dir + "/job.mk3", "old job");
                              // A folder already standing at the NC file's name blocks the write
                              // for whatever user runs the tests, which a permission setting would
                              // not do.
                              QDir().mkpath(QString::fromStdString(dir + "/job.NC"));
                          },
                          "job.mk3", "job.NC に書き込めないため保存を中止する"},
        Save_Failure_Case{"JobFileNamedLikeItsNCFile", [](Definition&, const std::string&) {}, "job.NC",
                          "同じ名前"},
        // Numbers the job-file reader would refuse: the next Open would lose
        // the whole job.
        Save_Failure_Case{"StepEndOutsideTheFileRange",
                          [](Definition& d, const std::string& dir) {
                              // The field is a float, so 40000 is a normal value in memory and is
                              // refused only because the file's numbers end at 32767. The limit is
                              // not applied to a rounded value: the reference line case below is
                              // refused at 32767.5.
                              d.Laser_Data[2].End_mm.X = 40000.0f;
                              Write_All(dir + "/job.mk3", "old job");
                              Write_All(dir + "/job.NC", "old NC");
                          },
                          "job.mk3", "ﾃﾞｰﾀ番号2の[.End](X)の値(40000)が保存できる範囲(-32768～32767)の外にある"},
        Save_Failure_Case{"ArcCentreOutsideTheFileRange",
                          [](Definition& d, const std::string&) { d.Laser_Data[3].Center_mm = {405.0f, 33167.0f}; },
                          "job.mk3", "ﾃﾞｰﾀ番号3の[.Center](Y)の値(33167)が保存できる範囲"},
        Save_Failure_Case{"RadiusNoNumber",
                          [](Definition& d, const std::string&) {
                              // The expected text ends at the open parenthesis, so the way
                              // infinity is printed is not checked.
                              d.Laser_Data[4].Radius_mm = std::numeric_limits<float>::infinity();
                          },
                          "job.mk3", "ﾃﾞｰﾀ番号4の[.Radius]の値("},
        Save_Failure_Case{"NegativeFeedSpeed",
                          [](Definition& d, const std::string&) { d.Laser_Data[1].ForwardingSpeed = -5; }, "job.mk3",
                          "ﾃﾞｰﾀ番号1の[.ForwardingSpeed]の値(-5)が負の数である"},
        Save_Failure_Case{"OriginOutsideTheFileRange",
                          [](Definition& d, const std::string&) { d.Origin_mm.X = -40000.0f; }, "job.mk3",
                          "[Origin][.Absolute](X)の値(-40000)が保存できる範囲"},
        Save_Failure_Case{"ReferenceLineOutsideTheFileRange",
                          [](Definition& d, const std::string&) { d.BasicLine_mm[3].X = 32767.5f; }, "job.mk3",
                          "[BasicLine][.Assist](番号3)(X)の値(32767.5)が保存できる範囲"},
        Save_Failure_Case{"WorkSizeOutsideTheFileRange",
                          [](Definition& d, const std::string&) { d.WorkSize_mm = 40000.0f; }, "job.mk3",
                          "[WorkSize][.Absolute]の値(40000)が保存できる範囲"}),
    [](const ::testing::TestParamInfo<Save_Failure_Case>& info) { return info.param.name; });

// ---- Reading ----------------------------------------------------------------------------

// What a read may change, to compare before and after a failed read.
struct File_State {
    // Copies everything by value, so later changes to the job or the parent do not reach the
    // snapshot. The step array has Max_Laser_Data + 1 records and is kept on the heap.
    explicit File_State(const Definition& d, const testing::Fake_Parent_Object& p)
        : Read(std::make_unique<std::array<Laser_Data_Type, Max_Laser_Data + 1>>(d.Read_Laser_Data)),
          Lines(d.Read_BasicLine_mm),
          Counters{d.Read_BasicLineX_Counter, d.Read_BasicLineY_Counter, d.Laser_Data_Counter,
                   d.Laser_Data_Group_Counter},
          Texts{d.Process_Start, d.Process_End, d.MetalBeamON, d.MetalBeamOFF, d.PlasticBeamON, d.PlasticBeamOFF},
          Flags{d.Process_Start_Save_at_mk3, d.Process_Start_Write_at_nc, d.Process_End_Save_at_mk3,
                d.Process_End_Write_at_nc, d.BeamONOFF_Save_at_mk3, d.UseGCordAndSubProgramNoWithBeamOnOff,
                p.Max_WorkSize_2000mm_Support, p.Menu_Checked(Menu_Item::Process_Metal)},
          Numbers{d.WorkSize_mm, d.Max_WorkSize_Limit_mm, d.Origin_mm.X, d.Origin_mm.Y} {}
    // The step arrays are compared through their pointers; comparing the pointers themselves would
    // compare addresses, and two snapshots would never be equal. Floats are compared exactly,
    // since a value that was not touched must be identical.
    bool operator==(const File_State& o) const {
        return *Read == *o.Read && Lines == o.Lines && Counters == o.Counters && Texts == o.Texts && Flags == o.Flags &&
               Numbers == o.Numbers;
    }
    std::unique_ptr<std::array<Laser_Data_Type, Max_Laser_Data + 1>> Read;
    std::array<Coordinates_Type, Max_BasicLine + 1> Lines;
    // The sizes of these arrays must grow with the lists in the constructor. Too many entries do
    // not compile, but too few leave the rest at their default in both snapshots, where they
    // compare equal and test nothing.
    std::array<int16_t, 4> Counters;
    std::array<std::string, 6> Texts;
    std::array<bool, 8> Flags;
    std::array<float, 4> Numbers;
};

TEST_F(Job_File_Procedures, NewJobReadTakesOverTheFileAndItsSettings) {
    Write_All(Path("in.mk3"), *Encode_Shift_JIS(Sample_Job_File_Text));
    d().Process_Start_Load_from_mk3 = true;
    d().BeamONOFF_Load_from_mk3 = true;
    // These settings start with values that differ from the file's, so a setting that is not taken
    // over keeps its old value and fails its check. The same goes for the unchecked metal menu and
    // the 2000 mm limit, which must become 600.
    d().MetalBeamON = "L1";
    d().Process_Start = "";
    d().Process_End = "kept";
    d().Process_End_Save_at_mk3 = false;
    env_.Parent.Checked[Menu_Item::Process_Metal] = false;
    env_.Parent.Max_WorkSize_2000mm_Support = true;
    d().Max_WorkSize_Limit_mm = 2000.0f;
    // The job's own counters are passed to the read, which writes its results into them: 9 and 9
    // must give way to 4 steps and 2 groups.
    d().Laser_Data_Counter = 9;
    d().Laser_Data_Group_Counter = 9;

    ASSERT_TRUE(File_Read_Marvok_Data(d(), env_.S, true, Path("in.mk3"), d().Laser_Data_Counter,
                                      d().Laser_Data_Group_Counter));
    // The expected steps are built in Laser_Data of a second job and compared with Read_Laser_Data
    // of the first, because a read delivers steps in the Read_ fields. Steps count from 1.
    auto expected = std::make_unique<Definition>();
    Expect_Sample_Job_Records(*expected);
    EXPECT_EQ(d().Laser_Data_Counter, 4);
    EXPECT_EQ(d().Laser_Data_Group_Counter, 2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(d().Read_Laser_Data[i], expected->Laser_Data[i]) << i;
    EXPECT_EQ(d().Read_BasicLineX_Counter, 3);
    EXPECT_EQ(d().Read_BasicLineY_Counter, 2);
    // 55.125 is 55 and an eighth, which a float holds exactly, so comparing with == is sound here.
    EXPECT_EQ(d().Read_BasicLine_mm[3], (Coordinates_Type{55.125f, 0.0f}));
    EXPECT_EQ(d().Origin_mm, (Coordinates_Type{30.0f, 20.0f}));
    EXPECT_EQ(d().WorkSize_mm, 500.0f);
    EXPECT_TRUE(env_.Parent.Menu_Checked(Menu_Item::Process_Metal));
    EXPECT_FALSE(env_.Parent.Max_WorkSize_2000mm_Support);
    EXPECT_EQ(d().Max_WorkSize_Limit_mm, 600.0f);
    EXPECT_EQ(d().Process_Start, "M66;\r\nG90;\r\nF500;");
    EXPECT_EQ(d().Process_End, "kept");  // its load switch is off
    EXPECT_EQ(d().MetalBeamON, "L9100");
    // The file held all three kinds of section: the next save writes them again.
    EXPECT_TRUE(d().Process_End_Save_at_mk3 && d().Process_End_Write_at_nc && d().BeamONOFF_Save_at_mk3);
    EXPECT_FALSE(env_.Parent.Progress_Shown);
    EXPECT_EQ(env_.Parent.Progress[0], "ﾌｧｲﾙ読み込み開始");
    EXPECT_EQ(env_.Parent.Comment_Text, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの読み込み中");
}

TEST_F(Job_File_Procedures, SectionsMissingFromTheFileSwitchTheirSavingOff) {
    d().BasicLineX_Counter = d().BasicLineY_Counter = 1;
    // With these two switches off, the file is written without the beam and process-end sections.
    // They are turned on again before the read, so only the read can be what switches them off.
    d().BeamONOFF_Save_at_mk3 = false;
    d().Process_End_Save_at_mk3 = false;
    File_Write_Marvok_Data(d(), env_.S);
    d().BeamONOFF_Save_at_mk3 = d().Process_End_Save_at_mk3 = d().Process_End_Write_at_nc = true;
    // The file has no steps, so both counters must be set to 0 and not left at 5.
    int16_t counter = 5, groups = 5;
    ASSERT_TRUE(File_Read_Marvok_Data(d(), env_.S, true, Path("job.mk3"), counter, groups));
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(groups, 0);
    EXPECT_TRUE(d().Process_Start_Save_at_mk3 && d().Process_Start_Write_at_nc);
    EXPECT_FALSE(d().Process_End_Save_at_mk3 || d().Process_End_Write_at_nc || d().BeamONOFF_Save_at_mk3);
}

// One damage done to the sample text: the first occurrence of from is replaced by to, and an empty
// to removes it. description and line are what the message box must then give.
struct Broken_File_Case {
    const char* name;
    const char* from;
    const char* to;
    const char* description;
    int line;
};

class Job_File_Read_Failure : public Job_File_Procedures,
                              public ::testing::WithParamInterface<Broken_File_Case> {};

TEST_P(Job_File_Read_Failure, NamesFileLineAndFaultAndChangesNothing) {
    std::string text = Sample_Job_File_Text;
    const std::size_t at = text.find(GetParam().from);
    // A sample text that has changed must stop the test here, since replace throws when it is
    // given npos as its position.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen(GetParam().from), GetParam().to);
    Write_All(Path("bad.mk3"), *Encode_Shift_JIS(text));
    // All three load switches are on, so that a read which took over settings before finding the
    // fault would change the snapshot.
    d().Process_Start_Load_from_mk3 = d().BeamONOFF_Load_from_mk3 = d().Process_End_Load_from_mk3 = true;
    d().Laser_Data_Counter = 12;
    d().Laser_Data_Group_Counter = 3;
    d().Read_Laser_Data[1].CodeDirectStrings = "kept";
    // Taken after the values above are set and before the read. It includes the job's two
    // counters, which are also the ones passed to the read, so a half-finished count would show as
    // well.
    const File_State before(d(), env_.Parent);

    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    EXPECT_FALSE(File_Read_Marvok_Data(d(), env_.S, true, Path("bad.mk3"), d().Laser_Data_Counter,
                                       d().Laser_Data_Group_Counter));
    EXPECT_TRUE(File_State(d(), env_.Parent) == before);
    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    const std::string& box = env_.Messages.Shown[0].Text;
    EXPECT_NE(box.find("ﾌｧｲﾙ名   " + Path("bad.mk3")), std::string::npos) << box;
    EXPECT_NE(box.find("発生場所 " + std::to_string(GetParam().line) + "行目"), std::string::npos) << box;
    EXPECT_NE(box.find(std::string("ｴﾗｰ内容  ") + GetParam().description), std::string::npos) << box;
    EXPECT_EQ(env_.Parent.Comment_Text,
              "(ﾌｧｲﾙの読み込み) ﾃﾞｰﾀの読み込みに失敗しました。ﾃﾞｰﾀは正しくない可能性があります。保存しないで終了して下さい。");
    EXPECT_EQ(env_.Parent.Comment_Picture, "Ignore");
    EXPECT_FALSE(env_.Parent.Progress_Shown);
}

// Line numbers as in the sample file: record 1 starts at line 49, each
// record takes 33 lines (an empty line and 32 items); "[Laser Data]" is at
// line 46, one line earlier when an "[.Assist]" line is missing.
INSTANTIATE_TEST_SUITE_P(
    Files, Job_File_Read_Failure,
    ::testing::Values(
        Broken_File_Case{"WrongRecordNumber", "[.Laser Data]                    \t\t1", "[.Laser Data]                    \t\t2",
                         "ﾃﾞｰﾀ番号が正しく保存されていない", 49},
        Broken_File_Case{"OptionElement3", "\t[.2]\t-1", "\t[.3]\t-1", "Option.Option_Codeが正しく保存されていない", 57},
        Broken_File_Case{"RadiusNotANumber", "\t\t5.5\r\n", "\t\tx\r\n", "Rediusが正しく保存されていない", 127},
        Broken_File_Case{"TooFewRecords", "[.Laser Data Counter]            \t\t4", "[.Laser Data Counter]            \t\t5",
                         "ﾃﾞｰﾀ数が足りない", 179},
        Broken_File_Case{"TooFewAssistLines", "[.Assist]                        \t[.X]\t55.125\t[.Y]\t0\r\n", "",
                         "補助線の数が足りない", 45}),
    [](const ::testing::TestParamInfo<Broken_File_Case>& info) { return info.param.name; });

TEST_F(Job_File_Procedures, FileWithoutVersionIsReadAfterAWarning) {
    // Everything before "[Material" is cut off, and the version lines go with it.
    Write_All(Path("old.mk3"), *Encode_Shift_JIS(Sample_Job_File_Text.substr(Sample_Job_File_Text.find("[Material"))));
    // The box is answered with Cancel, and the read still returns true with all 4 steps: the
    // answer does not stop it.
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Cancel);
    int16_t counter = 0, groups = 0;
    EXPECT_TRUE(File_Read_Marvok_Data(d(), env_.S, true, Path("old.mk3"), counter, groups));
    EXPECT_EQ(counter, 4);
    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    EXPECT_EQ(env_.Messages.Shown[0].Text,
              "このmk3ﾌｧｲﾙを作成した Marvok のﾊﾞｰｼﾞｮﾝ情報が保存されていません。\r\n"
              "読み込んだﾃﾞｰﾀは正しくない可能性があります。");
    EXPECT_EQ(env_.Messages.Shown[0].Buttons, Message_Buttons::OK_Cancel);
}

TEST_F(Job_File_Procedures, FileOfAnOldVersionIsRefused) {
    std::string text = Sample_Job_File_Text;
    // Two tabs and three digits make the 5 characters replaced. The file then carries 30 and 66,
    // which the message joins to "Ver0.30.66".
    text.replace(text.find("\t\t361"), 5, "\t\t30");
    text.replace(text.find("\t\t156"), 5, "\t\t66");
    Write_All(Path("v30.mk3"), *Encode_Shift_JIS(text));
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    // Values other than 0 show that a refused file leaves the caller's counters alone.
    int16_t counter = 7, groups = 7;
    EXPECT_FALSE(File_Read_Marvok_Data(d(), env_.S, true, Path("v30.mk3"), counter, groups));
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(groups, 7);
    ASSERT_EQ(env_.Messages.Shown.size(), 1u);
    EXPECT_EQ(env_.Messages.Shown[0].Text, Path("v30.mk3") +
                                               " は Marvok Ver0.30.66 以前で作成されたファイルです。\r\n\r\n"
                                               "正しく読み取れません。読み込みを中止します。");
}

TEST_F(Job_File_Procedures, FileThatCannotBeReadFailsWithoutChange) {
    const File_State before(d(), env_.Parent);
    // Announced twice, because each of the two failing reads shows its own box.
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    int16_t counter = 0, groups = 0;
    EXPECT_FALSE(File_Read_Marvok_Data(d(), env_.S, true, Path("missing.mk3"), counter, groups));
    // This path exists but is a folder, so a test for existence alone would not catch it.
    QDir().mkpath(QString::fromStdString(Path("folder.mk3")));
    EXPECT_FALSE(File_Read_Marvok_Data(d(), env_.S, true, Path("folder.mk3"), counter, groups));
    EXPECT_TRUE(File_State(d(), env_.Parent) == before);
    EXPECT_NE(env_.Messages.Shown[0].Text.find("発生場所 0行目"), std::string::npos);
}

// The engine's file insert reaches the reader through the data-file services.
// A circle with its inside lead-in, the circle then deleted alone on single
// steps: the job saves, and the file opens again.
TEST_F(Job_File_Procedures, ALeadInLeftAloneByADeletedCircleSavesAndOpens) {
    d().BasicLineX_Counter = d().BasicLineY_Counter = 1;
    d().Parent_Object_Set_Flag = true;
    auto& palette = env_.Numerical_Input;
    palette.ComboEdit = Edit_Insert;
    palette.ComboOperation = Op_Circle;
    palette.X_Text[NifCenter1_Index] = "50";
    palette.Y_Text[NifCenter1_Index] = "50";
    palette.X_Text[NifDiameter_Index] = "10";
    // The option boxes lie three to an operation, so those of the circle start at 3 * Op_Circle.
    for (int j = 0; j < 3; ++j) palette.ComboOption[static_cast<std::size_t>(3 * Op_Circle + j)] = 0;
    ASSERT_TRUE(Insert_one_Laser_Data(d(), env_.S, 1, 1));
    ASSERT_EQ(d().Laser_Data_Counter, 3);
    palette.ComboEdit = Edit_Delete;
    d().EditGroup_code[Edit_Delete] = 0;
    // The insert made three steps. Step 3 is the target, and after its removal the lead-in is left
    // as step 2.
    d().Laser_Data_Target_Point = 3;
    ASSERT_TRUE(Delete_one_Laser_Data(d(), env_.S, 0, 0));
    ASSERT_EQ(d().Laser_Data_Counter, 2);

    File_Write_Marvok_Data(d(), env_.S);
    ASSERT_TRUE(d().Saved_Flag);
    int16_t counter = 0, groups = 0;
    ASSERT_TRUE(File_Read_Marvok_Data(d(), env_.S, true, Path("job.mk3"), counter, groups));
    EXPECT_EQ(counter, 2);
    // The step has lost the circle it belonged to, so its group and pointer must both be 0. The
    // empty log below shows that this was already so in the saved file: a pointer mended while
    // reading leaves a log line, as the next test shows.
    const Laser_Data_Type& lead_in = d().Read_Laser_Data[2];
    EXPECT_EQ(lead_in.Operation, Op_Straight_Cut);
    EXPECT_EQ(lead_in.Group, 0);
    EXPECT_EQ(lead_in.Sub_Operation.Displacement_Pointer, 0);
    EXPECT_TRUE(env_.Parent.Log_Entries.empty());
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

// A file whose step points past the last step (saved before such pointers
// were mended, or made elsewhere) opens with that step on its own, noted
// once in the operation log.
TEST_F(Job_File_Procedures, AStepPointingPastTheLastStepOpensStandAloneWithOneLogLine) {
    std::string text = Sample_Job_File_Text;
    const std::string pointer = "[.Sub-Operation.Displacement]    \t\t";
    // The pointer item has the same text in each record, so the search has to start at the heading
    // of the record that is meant.
    const std::size_t second = text.find("[.Laser Data]                    \t\t2");
    const std::size_t at = text.find(pointer + "-1", second);
    ASSERT_NE(at, std::string::npos);
    // The pointer counts from its own step: -1 in step 2 means step 1, while 3 means step 5, past
    // the last step, 4. The -9 put into step 4 below misses the other way, at -5.
    text.replace(at, pointer.size() + 2, pointer + "3");
    // Searched for only after the first edit, which shortens the text by one character and moves
    // everything behind it.
    const std::size_t fourth = text.find("[.Laser Data]                    \t\t4");
    const std::size_t at4 = text.find(pointer + "0", fourth);
    text.replace(at4, pointer.size() + 1, pointer + "-9");
    Write_All(Path("in.mk3"), *Encode_Shift_JIS(text));
    int16_t counter = 0, groups = 0;
    ASSERT_TRUE(File_Read_Marvok_Data(d(), env_.S, true, Path("in.mk3"), counter, groups));
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(d().Read_Laser_Data[2].Group, 0);
    EXPECT_EQ(d().Read_Laser_Data[2].Sub_Operation.Displacement_Pointer, 0);
    EXPECT_EQ(d().Read_Laser_Data[4].Group, 0);
    EXPECT_EQ(d().Read_Laser_Data[1].Group, 1);
    // The undamaged sample gives 2 groups; with steps 2 and 4 standing alone, 1 is left.
    EXPECT_EQ(groups, 1);
    // Two steps were mended but only one line is logged. It names the first, step 2, and counts
    // the others, here 1.
    ASSERT_EQ(env_.Parent.Log_Entries.size(), 1u);
    EXPECT_EQ(env_.Parent.Log_Entries[0].first, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの読み込み");
    EXPECT_EQ(env_.Parent.Log_Entries[0].second,
              Path("in.mk3") + " のﾃﾞｰﾀ番号2ほか1個はｸﾞﾙｰﾌﾟの基準のﾃﾞｰﾀがﾌｧｲﾙにないため、単独のﾃﾞｰﾀとして読み込んだ");
    EXPECT_TRUE(env_.Messages.Shown.empty());
}

TEST_F(Job_File_Procedures, InsertReadThroughTheDataFileServices) {
    // Takes over the base constructors and gives the two backup calls empty bodies, since this
    // test is only about the read.
    struct Data_Files : Job_Data_Files {
        using Job_Data_Files::Job_Data_Files;
        void Wait_AutoBackUp() override {}
        void BakuUp_Write() override {}
    } files(d(), env_.S);
    Write_All(Path("in.mk3"), *Encode_Shift_JIS(Sample_Job_File_Text));
    // These numbers differ from the file's 3 and 2 lines and from the Read_ counters, so the check
    // on step 2 shows where its base comes from: the job's own line counters, 5 and 6.
    d().BasicLineX_Counter = 5;
    d().BasicLineY_Counter = 6;
    d().Read_BasicLineX_Counter = 1;
    d().Read_BasicLineY_Counter = 1;
    d().Origin_mm = {1.0f, 2.0f};
    int16_t counter = 0, groups = 0;
    Data_File_Services& services = files;
    // The first argument, false, asks for an insert into the present job instead of a new one.
    // Steps and counts are delivered as usual, but the file's origin (30, 20) and its reference
    // lines must not replace the present ones.
    ASSERT_TRUE(services.File_Read_Marvok_Data(false, Path("in.mk3"), counter, groups));
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(groups, 2);
    EXPECT_EQ(d().Read_Laser_Data[2].Base_Index.Base, (Index_Type{5, 6}));
    EXPECT_EQ(d().Read_BasicLineX_Counter, 1);  // the file's lines are not taken over
    EXPECT_EQ(d().Origin_mm, (Coordinates_Type{1.0f, 2.0f}));
}

}  // namespace
}  // namespace marvok
