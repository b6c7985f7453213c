#include "support/saved_program_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/nc_test_env.h"
#include "files/nc_program_reader.h"
#include "support/cut_check.h"
#include "support/program_lines.h"
#include "support/program_words.h"

namespace marvok::testing {

void Expect_Save_Keeps_The_Program(const Definition& d, const std::string& read_text, const std::string& saved) {
    for (const Semicolon_Reading reading : {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment}) {
        SCOPED_TRACE(reading == Semicolon_Reading::Ends_Block ? "';' ends the block" : "';' begins a comment");
        for (const Block_Skip skip : {Block_Skip::On, Block_Skip::Off}) {
            SCOPED_TRACE(skip == Block_Skip::On ? "block skip on" : "block skip off");
            EXPECT_EQ(Check_Two_Truths(d, read_text, saved, reading, true, skip), std::vector<std::string>{});
        }
    }
    for (const std::string& line : Program_Lines(saved))
        EXPECT_LE(Count_Code(line, d.BeamON_NC_Code) + Count_Code(line, d.BeamOFF_NC_Code), 1) << line;
    for (const std::string& number : Named_Numbers(read_text)) EXPECT_TRUE(Leads_A_Line(saved, number)) << "N" << number;
}

bool Draws(const std::vector<Laser_Data_Type>& steps, const Straight_Move& move) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.001; };
    for (const Laser_Data_Type& step : steps) {
        if (step.CodeDirectInput || step.ReferenceDirectInput) continue;
        if (near(step.Start_mm.X, move.X0) && near(step.Start_mm.Y, move.Y0) && near(step.End_mm.X, move.X1) &&
            near(step.End_mm.Y, move.Y1))
            return true;
    }
    return false;
}

void Expect_Read_And_Saves_Keep_The_Program(NC_Env& env, const std::string& text,
                                            const std::vector<Straight_Move>& not_drawn,
                                            const std::vector<Straight_Move>& drawn) {
    Definition& d = env.d();
    const NC_File_Read_Result read = Read_NC_Program_Bytes(d, env.S, text);
    ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
    auto named = [](const Straight_Move& move) {
        return "(" + std::to_string(move.X0) + ", " + std::to_string(move.Y0) + ") to (" + std::to_string(move.X1) +
               ", " + std::to_string(move.Y1) + ")";
    };
    for (const Straight_Move& move : not_drawn) EXPECT_FALSE(Draws(read.Records, move)) << "drawn: " << named(move);
    for (const Straight_Move& move : drawn) EXPECT_TRUE(Draws(read.Records, move)) << "not drawn: " << named(move);
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "numbered" : "plain");
        d.WriteSequenceNo = numbered;
        const std::string saved = env.Save_Job(read.Records);
        SCOPED_TRACE(saved);
        Expect_Save_Keeps_The_Program(d, text, saved);
        const NC_File_Read_Result again = Read_NC_Program_Bytes(d, env.S, saved);
        ASSERT_TRUE(again.Ok()) << "line " << again.Line << ": " << again.Block;
        EXPECT_EQ(env.Save_Job(again.Records), saved);
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

}  // namespace marvok::testing
