// Arcs read from an NC program are stored about the centre the machine turns
// about: the one R gives with the ends, or the one I and J name.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "engine/exact_arcs.h"
#include "engine/nc/code_table_catalogue.h"
#include "files/nc_program_reader.h"
#include "support/case_names.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Exact_Arc;

struct NC_Arc_Read : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        env_.Parent.SoundOn = false;
        env_.d().Marvok_Initialized_Flag = true;
        Load_Default_Code_Tables(env_.d());
        Set_Code_Role_Indexes(env_.d());
    }
    Definition& d() { return env_.d(); }
    bool Read(const std::string& text) {
        const std::string path = dir_.path().toStdString() + "/in.NC";
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
        f.close();
        return File_Read_Marvok_Data_type_NC(d(), env_.S, true, path, counter_, groups_);
    }

    QTemporaryDir dir_;
    testing::Test_Env env_;
    int16_t counter_ = 0;
    int16_t groups_ = 0;
};

struct Exact_Arc_Read : NC_Arc_Read, ::testing::WithParamInterface<Exact_Arc> {};

TEST_P(Exact_Arc_Read, IsStoredAboutTheExactCentre) {
    const Exact_Arc& a = GetParam();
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
// at every degree: each is read as the half turn about its centre, whichever
// way its rounded chord and diameter compare.
TEST_F(NC_Arc_Read, EverySlotEndHalfTurnWrittenWithIAndJIsRead) {
    int read = 0, tried = 0;
    for (long long radius : {3000LL, 12500LL}) {
        for (int degree = 0; degree < 360; ++degree) {
            for (int16_t operation : {int16_t{Op_Arc_CCW}, int16_t{Op_Arc_CW}}) {
                const Exact_Arc a = testing::Arc_About("", operation, true, {10000, 10000}, radius,
                                                       static_cast<long double>(degree), 180.0L);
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
    }
    EXPECT_EQ(read, tried);
}

}  // namespace
}  // namespace marvok
