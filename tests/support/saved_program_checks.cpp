#include "support/saved_program_checks.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace marvok::testing
