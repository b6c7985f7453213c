// The edit environment with a program read as a new job, as the operator
// opens one: the palette's edits run on its steps, and what the job saves
// afterwards is held against what it draws with the tests' own machine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_test_env.h"
#include "engine/nc/nc_program_builder.h"
#include "files/nc_program_reader.h"
#include "support/cut_check.h"
#include "support/program_lines.h"

namespace marvok::testing {

struct Typed_Edit_Env : Edit_Env {
    std::string Read_Text;

    // The program read as a new job: every step drawn, the target on the
    // last, nothing selected; saved without the start and end texts.
    void Read_As_New_Job(const std::vector<std::string>& lines) {
        Read_Text = Program_Text(lines);
        const NC_File_Read_Result read = Read_NC_Program_Bytes(*D, S, Read_Text);
        ASSERT_TRUE(read.Ok()) << "line " << read.Line << ": " << read.Block;
        for (std::size_t i = 0; i < read.Records.size(); ++i) D->Laser_Data[i + 1] = read.Records[i];
        D->Laser_Data_Counter = D->Laser_Data_Target_Point = D->Laser_Data_Trace_Point =
            static_cast<int16_t>(read.Records.size());
        D->Process_Start_Write_at_nc = false;
        D->Process_End_Write_at_nc = false;
        Picture.Redraw(*D);
    }
    // The step that runs from `start` to `end`.
    int16_t Step_From(Coordinates_Type start, Coordinates_Type end) const {
        for (int16_t i = 1; i <= D->Laser_Data_Counter; ++i) {
            const Laser_Data_Type& step = D->Laser_Data[static_cast<std::size_t>(i)];
            if (step.Start_mm == start && step.End_mm == end) return i;
        }
        ADD_FAILURE() << "no step from (" << start.X << ", " << start.Y << ") to (" << end.X << ", " << end.Y << ")";
        return 1;
    }
    // The typed step that holds `code` as read.
    int16_t Step_Holding(const std::string& code) const {
        for (int16_t i = 1; i <= D->Laser_Data_Counter; ++i)
            if (D->Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings == code) return i;
        ADD_FAILURE() << "no step holds " << code;
        return 1;
    }
    std::string Saved() {
        const NC_Program program = Build_NC_Program(*D, S);
        EXPECT_TRUE(program.Converted);
        return program.Text;
    }
    // Where the saved program cuts is what the job draws, and what a program
    // read that switches its own beam made dark it still makes dark.
    void Expect_Cuts_As_Drawn() {
        const std::string saved = Saved();
        SCOPED_TRACE(saved);
        const bool own_beam = Read_Text.find(D->BeamOFF_NC_Code) != std::string::npos;
        for (const Semicolon_Reading reading : {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment}) {
            EXPECT_EQ(Check_Cuts(*D, saved, reading, true), std::vector<std::string>{});
            if (own_beam) {
                EXPECT_EQ(Check_Dark_Motions_Kept(*D, Read_Text, saved, reading, true), std::vector<std::string>{});
            }
        }
    }
    // The same where the job does not draw all the program read: there the
    // program read is the truth (see Check_Edited_Beam).
    void Expect_Both_Truths_Kept() {
        const std::string saved = Saved();
        SCOPED_TRACE(saved);
        for (const Semicolon_Reading reading : {Semicolon_Reading::Ends_Block, Semicolon_Reading::Begins_Comment})
            EXPECT_EQ(Check_Edited_Beam(*D, Read_Text, saved, reading, true), std::vector<std::string>{});
    }
    bool Saved_Holds(const std::string& line) { return Saved().find("\r\n" + line + "\r\n") != std::string::npos; }
};

}  // namespace marvok::testing
