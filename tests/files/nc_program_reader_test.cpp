#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <tuple>

#include "engine/edits/file_value_range.h"
#include "engine/exact_arcs.h"
#include "engine/nc/code_table_catalogue.h"
#include "engine/unsavable_step_texts.h"
#include "files/nc_program_reader.h"
#include "files/shift_jis_text.h"
#include "support/case_names.h"
#include "support/fakes.h"

namespace marvok {
namespace {

const char* const Failed_Comment =
    "(ﾌｧｲﾙの読み込み) ﾃﾞｰﾀの読み込みに失敗しました。ﾃﾞｰﾀは正しくない可能性があります。保存しないで終了して下さい。";

class NC_Program_Reader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        env_.Parent.SoundOn = false;
        env_.d().Marvok_Initialized_Flag = true;
        Load_Default_Code_Tables(env_.d());
        Set_Code_Role_Indexes(env_.d());
        env_.d().Read_BasicLineX_Counter = 7;
        env_.d().Read_BasicLineY_Counter = 7;
        env_.d().Read_BasicLine_mm[1] = {3.0f, 4.0f};
        env_.d().Read_Laser_Data[1].CodeDirectStrings = "from an earlier read";
    }
    Definition& d() { return env_.d(); }
    std::string File(const std::string& bytes) {
        const std::string path = dir_.path().toStdString() + "/in.NC";
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    bool Read(const std::string& bytes, bool new_read = true) {
        return File_Read_Marvok_Data_type_NC(d(), env_.S, new_read, File(bytes), counter_, groups_);
    }
    bool Read_Text(const std::string& utf8) { return Read(*Encode_Shift_JIS(utf8)); }
    void Expect_Nothing_Changed() {
        EXPECT_EQ(counter_, 9);
        EXPECT_EQ(groups_, 4);
        EXPECT_EQ(d().Read_BasicLineX_Counter, 7);
        EXPECT_EQ(d().Read_BasicLine_mm[1], (Coordinates_Type{3.0f, 4.0f}));
        EXPECT_EQ(d().Read_Laser_Data[1].CodeDirectStrings, "from an earlier read");
        EXPECT_TRUE(d().Process_Start_Write_at_nc && d().Process_End_Write_at_nc && d().Process_Start_Save_at_mk3 &&
                    d().Process_End_Save_at_mk3 && d().BeamONOFF_Save_at_mk3);
        EXPECT_EQ(env_.Parent.Comment_Text, Failed_Comment);
        EXPECT_EQ(env_.Parent.Comment_Picture, "Ignore");
        EXPECT_FALSE(env_.Parent.Progress_Shown);
    }

    struct Silent : Message_Box_Port {
        Message_Answer Show(const Message_Box_Request& r) override {
            return r.Buttons == Message_Buttons::Yes_No ? Message_Answer::No : r.Default_Button;
        }
    } silent_;
    QTemporaryDir dir_;
    testing::Test_Env env_;
    int16_t counter_ = 9;
    int16_t groups_ = 4;
};

TEST_F(NC_Program_Reader, EmptyLinesGiveAnEmptyJobWithItsReferenceLines) {
    ASSERT_TRUE(Read("\r\n\r\n  \r\n"));
    EXPECT_EQ(counter_, 0);
    EXPECT_EQ(groups_, 0);
    EXPECT_EQ(d().Read_BasicLineX_Counter, 1);
    EXPECT_EQ(d().Read_BasicLineY_Counter, 1);
    EXPECT_EQ(d().Read_BasicLine_mm[0], (Coordinates_Type{0.0f, 0.0f}));
    EXPECT_EQ(d().Read_BasicLine_mm[1], (Coordinates_Type{0.0f, 0.0f}));
    EXPECT_EQ(env_.Parent.Progress, (std::vector<std::string>{"ﾌｧｲﾙ読み込み開始", "bar -1"}));
    EXPECT_EQ(env_.Parent.Comment_Text, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ(NC)の読み込み中");
}

// A comma is no block end: a comment written with commas, or a block with
// a corner word (",R", ",C"), stays one line, which the job file could not
// carry, so the file is refused at that line (new job or insert) before the
// block reader reads it: the box naming the line, and the read's failure.
TEST_F(NC_Program_Reader, ACommaStaysInItsLineWhichIsRefusedWhole) {
    for (const std::string line : {"(材料: SS400, t=3.2, 1250×2500)", "G01X10.Y0.,R2.;", "G01X10.Y0.,C1.5;"}) {
        for (bool new_read : {true, false}) {
            SCOPED_TRACE(line + (new_read ? ", new job" : ", insert"));
            env_.Messages.Shown.clear();
            env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
            env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
            EXPECT_FALSE(Read(*Encode_Shift_JIS("G00X1.;\r\n" + line + "\r\nG01X80.Y0.;\r\n"), new_read));
            EXPECT_TRUE(env_.Messages.All_Expected_Shown());
            EXPECT_EQ(env_.Messages.Shown.size(), 2u);
            Expect_Nothing_Changed();
            const std::string& where = env_.Messages.Shown.at(0).Text;
            EXPECT_NE(where.find("発生場所 2行目"), std::string::npos) << where;
            EXPECT_NE(where.find("ｴﾗｰ内容  ﾌﾞﾛｯｸ(" + line + ")に保存できない文字(,)がある"), std::string::npos)
                << where;
        }
    }
}

// Double quotes are no field marks in an NC program either: the line is
// read as it stands.
TEST_F(NC_Program_Reader, AQuotedLineIsReadAsItStands) {
    ASSERT_TRUE(Read("\"M08\";\r\nG01X10.Y0.\r\n"));
    ASSERT_EQ(counter_, 2);
    EXPECT_EQ(d().Read_Laser_Data[1].CodeDirectStrings, "\"M08\";");
    EXPECT_EQ(d().Read_Laser_Data[2].End_mm, (Coordinates_Type{10.0f, 0.0f}));
}

TEST_F(NC_Program_Reader, BlocksThatAreNoShapeStayTypedCodeAndReadingGoesOn) {
    ASSERT_TRUE(Read_Text("M08;\r\n(ｺﾒﾝﾄ)\r\nG00X1.Y2.;\r\n"));
    ASSERT_EQ(counter_, 3);
    EXPECT_TRUE(d().Read_Laser_Data[1].CodeDirectInput);
    EXPECT_EQ(d().Read_Laser_Data[1].CodeDirectStrings, "M08;");
    EXPECT_TRUE(d().Read_Laser_Data[2].ReferenceDirectInput);
    EXPECT_EQ(d().Read_Laser_Data[2].ReferenceDirectStrings, "(ｺﾒﾝﾄ)");
    EXPECT_EQ(d().Read_Laser_Data[3].Operation, Op_Straight_Move);
    EXPECT_EQ(d().Read_Laser_Data[3].End_mm, (Coordinates_Type{1.0f, 2.0f}));
}

// A tape reader passes over a leader of NUL bytes (and DC2, DC4 and the
// like): the "%" after it starts the tape, and the bytes are kept.
TEST_F(NC_Program_Reader, ATapeLeaderRunsNoBlock) {
    for (const std::string& leader : {std::string(16, '\0'), std::string("\x12\x14\x7f"), std::string("\0 \0%", 4)}) {
        SCOPED_TRACE(::testing::PrintToString(leader));
        const bool percent_on_its_line = leader.back() != '%';
        ASSERT_TRUE(Read(leader + "\r\n" + (percent_on_its_line ? "%\r\n" : "") +
                         "G90G00X10.Y10.;\r\nG01X20.Y10.F500;\r\nM30;\r\n%\r\n"));
        const int first = percent_on_its_line ? 3 : 2;

        EXPECT_EQ(d().Read_Laser_Data[1].CodeDirectStrings, leader);
        EXPECT_EQ(d().Read_Laser_Data[first].Operation, Op_Straight_Move);
        EXPECT_EQ(d().Read_Laser_Data[first + 1].Operation, Op_Straight_Cut);
        EXPECT_EQ(d().Read_Laser_Data[first + 1].End_mm, (Coordinates_Type{20.0f, 10.0f}));
    }
}

TEST_F(NC_Program_Reader, SuccessSwitchesTheStartEndAndBeamSettingsOff) {
    ASSERT_TRUE(Read("G00X1.;\r\n"));
    EXPECT_FALSE(d().Process_Start_Save_at_mk3 || d().Process_Start_Write_at_nc || d().Process_End_Save_at_mk3 ||
                 d().Process_End_Write_at_nc || d().BeamONOFF_Save_at_mk3);
}

TEST_F(NC_Program_Reader, AnInsertingReadKeepsTheSettings) {
    ASSERT_TRUE(Read("G00X1.;\r\n", false));
    EXPECT_TRUE(d().Process_Start_Save_at_mk3 && d().Process_Start_Write_at_nc && d().Process_End_Save_at_mk3 &&
                d().Process_End_Write_at_nc && d().BeamONOFF_Save_at_mk3);
}

TEST_F(NC_Program_Reader, EmptyFileFailsWithoutChange) {
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(Read(""));
    Expect_Nothing_Changed();
    EXPECT_NE(env_.Messages.Shown[0].Text.find("ｴﾗｰ内容  ﾌｧｲﾙの内容が空である"), std::string::npos);
    EXPECT_NE(env_.Messages.Shown[0].Text.find("発生場所 0行目"), std::string::npos);
    EXPECT_EQ(env_.Messages.Shown[1].Text,
              "ﾃﾞｰﾀの読み込みに失敗しました。\r\n表示中のﾃﾞｰﾀは正しくない可能性があります。\r\n\r\n"
              "保存しないで終了して下さい。");
}

TEST_F(NC_Program_Reader, BytesThatAreNoShiftJisFailAtTheirLine) {
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(Read("G00X1.;\r\nG01X2.(\x82)\r\n"));
    Expect_Nothing_Changed();
    EXPECT_NE(env_.Messages.Shown[0].Text.find("発生場所 2行目"), std::string::npos);
}

TEST_F(NC_Program_Reader, ABlockThatCannotBeReadStopsTheRead) {
    std::string twenty_words = "G01";
    for (int i = 0; i < 19; ++i) twenty_words += "M08";
    env_.Messages.Expect("NCｺｰﾄﾞ変換ｴﾗｰの発生");
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(Read("G00X1.;\r\n" + twenty_words + "\r\nG00X2.;\r\n"));
    Expect_Nothing_Changed();
    // After what the block reader could not take: which file and line.
    const std::string& where = env_.Messages.Shown[1].Text;
    EXPECT_NE(where.find("ﾌｧｲﾙ名   " + dir_.path().toStdString() + "/in.NC"), std::string::npos) << where;
    EXPECT_NE(where.find("発生場所 2行目"), std::string::npos) << where;
    EXPECT_NE(where.find("ｴﾗｰ内容  ﾌﾞﾛｯｸ(" + twenty_words + ")をﾃﾞｰﾀに変換できない"), std::string::npos) << where;
}

TEST_F(NC_Program_Reader, AnArcWithoutACentreStopsTheReadAtItsLine) {
    env_.Messages.Expect("数値設定 ｴﾗｰ");
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(Read("G00X1.;\r\n\r\nM08;\r\nG02X40.Y0.R5.;\r\n"));
    Expect_Nothing_Changed();
    const std::string& where = env_.Messages.Shown[1].Text;
    EXPECT_NE(where.find("発生場所 4行目"), std::string::npos) << where;
    EXPECT_NE(where.find("ﾌﾞﾛｯｸ(G02X40.Y0.R5.;)"), std::string::npos) << where;
}

TEST_F(NC_Program_Reader, AtMost3000Blocks) {
    std::string program;
    for (int i = 0; i < 3000; ++i) program += "M08;\r\n";
    ASSERT_TRUE(Read(program));
    EXPECT_EQ(counter_, 3000);

    counter_ = 9;
    groups_ = 4;
    d().Process_Start_Save_at_mk3 = d().Process_Start_Write_at_nc = d().Process_End_Save_at_mk3 =
        d().Process_End_Write_at_nc = d().BeamONOFF_Save_at_mk3 = true;
    d().Read_BasicLineX_Counter = d().Read_BasicLineY_Counter = 7;
    d().Read_BasicLine_mm[1] = {3.0f, 4.0f};
    d().Read_Laser_Data[1].CodeDirectStrings = "from an earlier read";
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(Read(program + "M09;"));
    Expect_Nothing_Changed();
    // The file, the first block too many and the limit.
    const std::string& where = env_.Messages.Shown[0].Text;
    EXPECT_NE(where.find("ﾌｧｲﾙ名   " + dir_.path().toStdString() + "/in.NC"), std::string::npos) << where;
    EXPECT_NE(where.find("発生場所 3001行目"), std::string::npos) << where;
    EXPECT_NE(where.find("ｴﾗｰ内容  ﾌﾞﾛｯｸの数が設定可能なﾃﾞｰﾀの最大数(3000個)を超えている"), std::string::npos)
        << where;
}

// Only a number that leads a block is a sequence number: one further on
// leaves the whole block, so no word before it is lost.
TEST_F(NC_Program_Reader, ANumberWordInsideABlockLeavesTheBlockWhole) {
    ASSERT_TRUE(Read("N0012G00X1.Y2.;\r\nN0013M08;\r\nM08N10;\r\nG00X5.N10M08;\r\nG01X7.N11;\r\n"));
    ASSERT_EQ(counter_, 5);
    const auto& r = d().Read_Laser_Data;
    EXPECT_EQ(r[1].Operation, Op_Straight_Move);
    EXPECT_EQ(r[1].CodeDirectStrings, "G00X1.Y2.;");
    for (int i : {2, 3, 4}) EXPECT_TRUE(r[static_cast<std::size_t>(i)].CodeDirectInput) << i;
    EXPECT_EQ(r[2].CodeDirectStrings, "M08;");
    EXPECT_EQ(r[3].CodeDirectStrings, "M08N10;");
    EXPECT_EQ(r[4].CodeDirectStrings, "G00X5.N10M08;");
    // The typed move still takes the tool where its block does.
    EXPECT_EQ(r[4].End_mm, (Coordinates_Type{5.0f, 2.0f}));
    EXPECT_FALSE(r[5].CodeDirectInput);
    EXPECT_EQ(r[5].Operation, Op_Straight_Cut);
    EXPECT_EQ(r[5].Start_mm, (Coordinates_Type{5.0f, 2.0f}));
    EXPECT_EQ(r[5].End_mm, (Coordinates_Type{7.0f, 2.0f}));
}

// A parameter entry no G11 closes would take in every line the editor
// writes after the program's own (its beam code after the job, a step
// added after it): the file is refused, naming the G10 that begins it and
// its line, whether the entry runs to the program's end or to the file's.
class Open_Parameter_Entry : public NC_Program_Reader, public ::testing::WithParamInterface<const char*> {};

TEST_P(Open_Parameter_Entry, IsRefusedNamingTheG10) {
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(Read("G90;\r\nG00X20.Y30.;\r\nG01X40.Y30.F500;\r\ng10 l52;\r\n" + std::string(GetParam())));
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    Expect_Nothing_Changed();
    const std::string& where = env_.Messages.Shown.at(0).Text;
    EXPECT_NE(where.find("発生場所 4行目"), std::string::npos) << where;
    EXPECT_NE(where.find("ｴﾗｰ内容  ﾌﾞﾛｯｸ(g10 l52;)で始まるﾊﾟﾗﾒｰﾀ入力がG11で終わっていない"), std::string::npos)
        << where;
}

INSTANTIATE_TEST_SUITE_P(Programs, Open_Parameter_Entry,
                         ::testing::Values("N5010R2.5;\r\nM30;\r\n", "N5010R2.5;\r\nN5011R1500;"),
                         marvok::testing::Case_Names());

// Closed by its G11, the entry reads.
TEST_F(NC_Program_Reader, AParameterEntryItsG11ClosesIsRead) {
    EXPECT_TRUE(Read("G90;\r\nG10L52;\r\nN5010R2.5;\r\nG11;\r\nG00X20.Y30.;\r\nM30;\r\n"));
    EXPECT_EQ(counter_, 6);
}

struct Unsavable_Read : NC_Program_Reader,
                        ::testing::WithParamInterface<std::tuple<testing::Unsavable_Step_Text, bool>> {};

// A block whose step no job file could carry refuses the whole file, new job
// or insert, naming the file, the line, the block and the value or
// character; nothing of the read is kept.
TEST_P(Unsavable_Read, RefusesTheFileNamingTheLineAndTheValue) {
    const auto& [text, new_read] = GetParam();
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(Read("G00X1.Y1.;\r\n" + std::string(text.Text) + "\r\nG00X2.;\r\n", new_read));
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    Expect_Nothing_Changed();
    const std::string& where = env_.Messages.Shown.at(0).Text;
    EXPECT_NE(where.find("ﾌｧｲﾙ名   " + dir_.path().toStdString() + "/in.NC"), std::string::npos) << where;
    EXPECT_NE(where.find("発生場所 2行目"), std::string::npos) << where;
    const std::string fault = text.Character != 0
                                  ? "に保存できない文字(" + std::string(1, text.Character) + ")がある"
                                  : "の" + std::string(text.Value);
    EXPECT_NE(where.find("ｴﾗｰ内容  ﾌﾞﾛｯｸ(" + std::string(text.Text) + ")" + fault), std::string::npos) << where;
}

INSTANTIATE_TEST_SUITE_P(Texts, Unsavable_Read,
                         ::testing::Combine(::testing::ValuesIn(testing::Unsavable_Step_Texts()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "_NewJob" : "_Insert");
                         });

struct Savable_Read : NC_Program_Reader,
                      ::testing::WithParamInterface<std::tuple<testing::Unsavable_Step_Text, bool>> {};

// The twin just inside the range is read, and its step can be saved.
TEST_P(Savable_Read, TheTwinInsideTheRangeIsRead) {
    const auto& [text, new_read] = GetParam();
    ASSERT_TRUE(Read("G00X1.Y1.;\r\n" + std::string(text.Twin) + "\r\n", new_read));
    ASSERT_EQ(counter_, 2);
    EXPECT_FALSE(Find_Unsavable_Step_Value(d().Read_Laser_Data[2]).has_value());
    EXPECT_FALSE(Find_Unsavable_Step_Character(d().Read_Laser_Data[2]).has_value());
}

INSTANTIATE_TEST_SUITE_P(Values, Savable_Read,
                         ::testing::Combine(::testing::ValuesIn(testing::Unsavable_Step_Values()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "_NewJob" : "_Insert");
                         });

TEST_F(NC_Program_Reader, AnyBytesNeverCrash) {
    // Whatever the block reader reports is answered with the default button,
    // and "No" to ending the program.
    env_.S.Messages = &silent_;
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::string noise(random() % 400, '\0');
        for (char& c : noise) c = "GXYIJRFHMN0123456789.-+;(),\r\n \x82\xa0"[random() % 33];
        Read_NC_Program_Bytes(d(), env_.S, noise);
    }
}

// Arcs across the sheet are stored about the centre the machine turns
// about: the one R gives with the ends, or the one I and J name.
struct Exact_Arc_Read : NC_Program_Reader, ::testing::WithParamInterface<testing::Exact_Arc> {};

TEST_P(Exact_Arc_Read, IsStoredAboutTheExactCentre) {
    const testing::Exact_Arc& a = GetParam();
    ASSERT_TRUE(Read(a.Move_Block() + "\r\n" + a.Arc_Block() + "\r\n")) << a.Arc_Block();
    ASSERT_EQ(counter_, 2);
    const Laser_Data_Type& arc = d().Read_Laser_Data[2];
    EXPECT_FALSE(arc.CodeDirectInput);
    testing::Expect_On_Exact_Arc(arc, a);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheSheet, Exact_Arc_Read, ::testing::ValuesIn(testing::Exact_Arcs()),
                         marvok::testing::Case_Names());

// Half turns at the ends of slots, written with I and J as a post-processor
// writes them (ends and offsets rounded to thousandths), radius 3 to 12.5 mm
// at every degree, both turns: each is read as the half turn about its
// centre, whichever way its rounded chord and diameter compare.
TEST_F(NC_Program_Reader, EverySlotEndHalfTurnWrittenWithIAndJIsRead) {
    int read = 0, tried = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const long long radius = 3000 + 500 * (degree % 20);
        for (int16_t operation : {int16_t{Op_Arc_CCW}, int16_t{Op_Arc_CW}}) {
            const testing::Exact_Arc a =
                testing::Arc_About("", operation, true, {10000, 10000}, radius, degree, 180.0L);
            ++tried;
            if (!Read(a.Move_Block() + "\r\n" + a.Arc_Block() + "\r\n") || counter_ != 2) {
                ADD_FAILURE() << a.Arc_Block();
                continue;
            }
            SCOPED_TRACE(a.Arc_Block());
            testing::Expect_On_Exact_Arc(d().Read_Laser_Data[2], a);
            ++read;
        }
    }
    EXPECT_EQ(read, tried);
}

}  // namespace
}  // namespace marvok
