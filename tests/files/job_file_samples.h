// A small job used by the job file tests: records of several operations,
// groups with gaps, reference lines on both axes, process texts of several
// lines and the beam sections on; and the exact text the file must hold.
#pragma once

#include <string>

#include "common/definition.h"

namespace marvok::testing {

// Taking int16_t lets plain literals such as -1 convert at the call. A pair Ix(-1, -1) reaches the
// file as -1 for both [.X] and [.Y].
inline Index_Type Ix(int16_t x, int16_t y) { return Index_Type{x, y}; }

// Sets only the fields named below and leaves the rest of d as it was, so callers start from a
// fresh Definition. Records count from 1: slots 1 to 4 are filled and Laser_Data[0] is not
// touched. Sample_Job_File_Text spells out the same values and is compared character for
// character, so a change here needs the matching change there.
inline void Fill_Sample_Job(Definition& d) {
    // Puts the metal and plastic beam sections in the file. The four codes below all differ, so
    // swapping ON with OFF, or metal with plastic, no longer matches the text.
    d.BeamONOFF_Save_at_mk3 = true;
    d.UseGCordAndSubProgramNoWithBeamOnOff = true;
    d.MetalBeamON = "L9100";
    d.MetalBeamOFF = "L9101";
    d.PlasticBeamON = "L9105";
    d.PlasticBeamOFF = "L9106";
    d.Process_Start_Save_at_mk3 = true;
    // Three lines but only two CR LF, with no break at the end. The file's "Process Line Number"
    // counts the breaks, here 2, and the break after F500; in the file comes from the writer.
    d.Process_Start = "M66;\r\nG90;\r\nF500;";
    d.Process_End_Save_at_mk3 = true;
    d.Process_End = "M02;\r\n%;";
    // Written as 500 under [WorkSize]; the True/False line of that section comes from the options
    // passed to Make_Marvok_Data_Text.
    d.WorkSize_mm = 500.0f;
    d.Origin_mm = {30.0f, 20.0f};
    // The larger counter sets how many line entries the file holds: with 3 and 2, entries 0 to 3
    // are written, as Origin, Center and two Assist lines. Entry 3 is past the Y counter and still
    // appears.
    d.BasicLineX_Counter = 3;
    d.BasicLineY_Counter = 2;
    d.BasicLine_mm[0] = {0.0f, 0.0f};
    // 12.5, -7.25 and 55.125 are sums of powers of two, which a float holds exactly, so the
    // expected decimals involve no rounding.
    d.BasicLine_mm[1] = {12.5f, -7.25f};
    d.BasicLine_mm[2] = {40.0f, 10.0f};
    d.BasicLine_mm[3] = {55.125f, 0.0f};

    // Has to match the last slot filled below, since a record beyond the counter is not part of
    // the saved job.
    d.Laser_Data_Counter = 4;
    // Equals the highest group number used below. The file has no line for it, and
    // Expect_Sample_Job_Records leaves it at 7 although the groups there become 1 and 2.
    d.Laser_Data_Group_Counter = 7;
    Laser_Data_Type& r1 = d.Laser_Data[1];
    // Resets the whole record first, so fields not set below, such as Center_mm and Radius_mm,
    // hold their defaults, which the file shows as 0. Without this a value left in a reused
    // Definition would reach the file.
    r1 = Laser_Data_Type{};
    r1.CodeDirectStrings = "G00X10.Y10.;";
    r1.Operation = Op_Straight_Move;
    r1.Option = Empty_Option;
    r1.Start_mm = {-0.125f, 3.0f};
    r1.End_mm = {10.0f, 10.0f};
    // The five pairs go to the file in the order Base, Start, End, Center1, Center2.
    r1.Base_Index = {Ix(0, 0), Ix(-1, -1), Ix(0, 0), Ix(-1, -1), Ix(-1, -1)};
    // The order is sub-operation, sub-option, displacement, sub-base. The last is copied from
    // r1.Base_Index, so this line has to follow the one that sets it; placed earlier, it would
    // copy the reset value.
    r1.Sub_Operation = {Op_Straight_Move, Empty_Option, 0, r1.Base_Index};
    r1.Group = 7;

    Laser_Data_Type& r2 = d.Laser_Data[2];
    r2 = Laser_Data_Type{};
    r2.CodeDirectStrings = "G01X20.5Y10.F500;";
    r2.Operation = Op_Straight_Cut;
    r2.Option = Option_Type{{1, 0, 1}};
    r2.Start_mm = {10.0f, 10.0f};
    r2.End_mm = {20.5f, 10.0f};
    r2.Base_Index = {Ix(2, 1), Ix(-1, -1), Ix(3, 2), Ix(-1, -1), Ix(-1, -1)};
    r2.ForwardingSpeed = 500;
    // All but the base differs from the main operation: the file gets operation 5 against 1,
    // options 0, 1, 2 against 1, 0, 1, and a displacement of -1. Main values written into the
    // Sub-Operation lines would therefore show up.
    r2.Sub_Operation = {Op_Long_Hole, Option_Type{{0, 1, 2}}, -1, r2.Base_Index};
    r2.Group = 7;

    Laser_Data_Type& r3 = d.Laser_Data[3];
    r3 = Laser_Data_Type{};
    r3.CodeDirectStrings = "G03J5.5;";
    r3.Operation = Op_Circle;
    r3.Option = Option_Type{{0, 1, 1}};
    r3.Start_mm = {20.5f, 10.0f};
    r3.End_mm = {20.5f, 10.0f};
    // A full circle ends where it starts. The centre lies 15.5 - 10 = 5.5 above that point, which
    // agrees with Radius_mm.
    r3.Center_mm = {20.5f, 15.5f};
    r3.Radius_mm = 5.5f;
    r3.Base_Index = {Ix(0, 0), Ix(-1, -1), Ix(-1, -1), Ix(1, 1), Ix(-1, -1)};
    r3.ForwardingSpeed = 1200;
    // Copies the option and base of this record, so it must stay below both.
    r3.Sub_Operation = {Op_Circle, r3.Option, 0, r3.Base_Index};
    // Group 0 is written as 0 and uses up no number, so the next group in the job becomes 2, not
    // 3.
    r3.Group = 0;
    r3.Hide_DraftMode = true;

    Laser_Data_Type& r4 = d.Laser_Data[4];
    r4 = Laser_Data_Type{};
    // The only record whose text goes to the reference line. Its CodeDirectStrings stays empty but
    // is still written, as a name with no value after the TABs.
    r4.ReferenceDirectInput = true;
    r4.ReferenceDirectStrings = "(穴あけ　ﾃｽﾄ)";  // the full-width blank stays
    r4.Operation = Op_Reference;
    r4.Option = Empty_Option;
    r4.Start_mm = {20.5f, 10.0f};
    r4.End_mm = {20.5f, 10.0f};
    r4.Base_Index = {Ix(0, 0), Ix(-1, -1), Ix(-1, -1), Ix(-1, -1), Ix(-1, -1)};
    r4.Sub_Operation = {Op_Reference, Empty_Option, 0, r4.Base_Index};
    r4.Group = 3;
    r4.Selected = true;
}

// The sample job as a read gives it back: groups numbered 1, 2 in order of
// their runs, nothing selected.
inline void Expect_Sample_Job_Records(Definition& expected) {
    // Starting from the same filling keeps all other fields of the two jobs equal. It has to come
    // first, because it would overwrite the changes below.
    Fill_Sample_Job(expected);
    // The groups 7, 7, 0, 3 become 1, 1, 0, 2. Record 3 needs no line here because its 0 stays 0.
    expected.Laser_Data[1].Group = 1;
    expected.Laser_Data[2].Group = 1;
    expected.Laser_Data[4].Group = 2;
    // The file text has True for this record, so the selection is dropped on reading, not on
    // writing.
    expected.Laser_Data[4].Selected = false;
}

// The file of the sample job (metal, work area up to 600 mm), as UTF-8.
inline const std::string Sample_Job_File_Text =
    "[Version]\r\n"
    "[.Major]                         \t\t0\r\n"
    "[.Minor]                         \t\t361\r\n"
    "[.Revision]                      \t\t156\r\n"
    "\r\n"
    "[UseGCordAndSubProgramNoWithBeamOnOff]\r\n"
    "[.Use]                           \t\tTrue\r\n"
    "\r\n"
    "[Metal BeamON/OFF]\r\n"
    "[.Metal BeamON]                  \t\tL9100\r\n"
    "[.Metal BeamOFF]                 \t\tL9101\r\n"
    "\r\n"
    "[Plastic BeamON/OFF]\r\n"
    "[.Plastic BeamON]                \t\tL9105\r\n"
    "[.Plastic BeamOFF]               \t\tL9106\r\n"
    "\r\n"
    "[Process Start]\r\n"
    "[.Process Line Number]           \t\t2\r\n"
    "M66;\r\n"
    "G90;\r\n"
    "F500;\r\n"
    "\r\n"
    "[Process End]\r\n"
    "[.Process Line Number]           \t\t1\r\n"
    "M02;\r\n"
    "%;\r\n"
    "\r\n"
    "[Material Metal/Plastic]\r\n"
    "[.Material Metal]                \t\tTrue\r\n"
    "\r\n"
    "[WorkSize]\r\n"
    "[.Max_WorkSize_2000mm_Support]   \t\tFalse\r\n"
    "[.Absolute]                      \t\t500\r\n"
    "\r\n"
    "[Origin]\r\n"
    "[.Absolute]                      \t[.X]\t30\t[.Y]\t20\r\n"
    "\r\n"
    "[BasicLine]\r\n"
    "[.X Counter]                     \t\t3\r\n"
    "[.Y Counter]                     \t\t2\r\n"
    "[.Origin]                        \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Center]                        \t[.X]\t12.5\t[.Y]\t-7.25\r\n"
    "[.Assist]                        \t[.X]\t40\t[.Y]\t10\r\n"
    "[.Assist]                        \t[.X]\t55.125\t[.Y]\t0\r\n"
    "\r\n"
    "[Laser Data]\r\n"
    "[.Laser Data Counter]            \t\t4\r\n"
    "\r\n"
    "[.Laser Data]                    \t\t1\r\n"
    "[.CodeDirectInput]               \t\tFalse\r\n"
    "[.CodeDirectStrings]             \t\tG00X10.Y10.;\r\n"
    "[.ReferenceDirectInput]          \t\tFalse\r\n"
    "[.ReferenceDirectStrings]        \t\t\r\n"
    "[.Operation]                     \t\t0\r\n"
    "[.Option]                        \t[.0]\t-1\r\n"
    "[.Option]                        \t[.1]\t-1\r\n"
    "[.Option]                        \t[.2]\t-1\r\n"
    "[.Start]                         \t[.X]\t-0.125\t[.Y]\t3\r\n"
    "[.End]                           \t[.X]\t10\t[.Y]\t10\r\n"
    "[.Center]                        \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Radius]                        \t\t0\r\n"
    "[.Base.Base]                     \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Base.Start]                    \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.End]                      \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Base.Center1]                  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.Center2]                  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.ForwardingSpeed]               \t\t0\r\n"
    "[.Sub-Operation.Sub-Operation]   \t\t0\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.0]\t-1\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.1]\t-1\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.2]\t-1\r\n"
    "[.Sub-Operation.Displacement]    \t\t0\r\n"
    "[.Sub-Operation.Sub-Base.Base]   \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Sub-Operation.Sub-Base.Start]  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.End]    \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Sub-Operation.Sub-Base.Center1]\t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.Center2]\t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Group]                         \t\t1\r\n"
    "[.Hide DraftMode]                \t\tFalse\r\n"
    "[.Selected]                      \t\tFalse\r\n"
    "\r\n"
    "[.Laser Data]                    \t\t2\r\n"
    "[.CodeDirectInput]               \t\tFalse\r\n"
    "[.CodeDirectStrings]             \t\tG01X20.5Y10.F500;\r\n"
    "[.ReferenceDirectInput]          \t\tFalse\r\n"
    "[.ReferenceDirectStrings]        \t\t\r\n"
    "[.Operation]                     \t\t1\r\n"
    "[.Option]                        \t[.0]\t1\r\n"
    "[.Option]                        \t[.1]\t0\r\n"
    "[.Option]                        \t[.2]\t1\r\n"
    "[.Start]                         \t[.X]\t10\t[.Y]\t10\r\n"
    "[.End]                           \t[.X]\t20.5\t[.Y]\t10\r\n"
    "[.Center]                        \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Radius]                        \t\t0\r\n"
    "[.Base.Base]                     \t[.X]\t2\t[.Y]\t1\r\n"
    "[.Base.Start]                    \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.End]                      \t[.X]\t3\t[.Y]\t2\r\n"
    "[.Base.Center1]                  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.Center2]                  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.ForwardingSpeed]               \t\t500\r\n"
    "[.Sub-Operation.Sub-Operation]   \t\t5\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.0]\t0\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.1]\t1\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.2]\t2\r\n"
    "[.Sub-Operation.Displacement]    \t\t-1\r\n"
    "[.Sub-Operation.Sub-Base.Base]   \t[.X]\t2\t[.Y]\t1\r\n"
    "[.Sub-Operation.Sub-Base.Start]  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.End]    \t[.X]\t3\t[.Y]\t2\r\n"
    "[.Sub-Operation.Sub-Base.Center1]\t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.Center2]\t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Group]                         \t\t1\r\n"
    "[.Hide DraftMode]                \t\tFalse\r\n"
    "[.Selected]                      \t\tFalse\r\n"
    "\r\n"
    "[.Laser Data]                    \t\t3\r\n"
    "[.CodeDirectInput]               \t\tFalse\r\n"
    "[.CodeDirectStrings]             \t\tG03J5.5;\r\n"
    "[.ReferenceDirectInput]          \t\tFalse\r\n"
    "[.ReferenceDirectStrings]        \t\t\r\n"
    "[.Operation]                     \t\t2\r\n"
    "[.Option]                        \t[.0]\t0\r\n"
    "[.Option]                        \t[.1]\t1\r\n"
    "[.Option]                        \t[.2]\t1\r\n"
    "[.Start]                         \t[.X]\t20.5\t[.Y]\t10\r\n"
    "[.End]                           \t[.X]\t20.5\t[.Y]\t10\r\n"
    "[.Center]                        \t[.X]\t20.5\t[.Y]\t15.5\r\n"
    "[.Radius]                        \t\t5.5\r\n"
    "[.Base.Base]                     \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Base.Start]                    \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.End]                      \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.Center1]                  \t[.X]\t1\t[.Y]\t1\r\n"
    "[.Base.Center2]                  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.ForwardingSpeed]               \t\t1200\r\n"
    "[.Sub-Operation.Sub-Operation]   \t\t2\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.0]\t0\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.1]\t1\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.2]\t1\r\n"
    "[.Sub-Operation.Displacement]    \t\t0\r\n"
    "[.Sub-Operation.Sub-Base.Base]   \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Sub-Operation.Sub-Base.Start]  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.End]    \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.Center1]\t[.X]\t1\t[.Y]\t1\r\n"
    "[.Sub-Operation.Sub-Base.Center2]\t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Group]                         \t\t0\r\n"
    "[.Hide DraftMode]                \t\tTrue\r\n"
    "[.Selected]                      \t\tFalse\r\n"
    "\r\n"
    "[.Laser Data]                    \t\t4\r\n"
    "[.CodeDirectInput]               \t\tFalse\r\n"
    "[.CodeDirectStrings]             \t\t\r\n"
    "[.ReferenceDirectInput]          \t\tTrue\r\n"
    "[.ReferenceDirectStrings]        \t\t(穴あけ　ﾃｽﾄ)\r\n"
    "[.Operation]                     \t\t8\r\n"
    "[.Option]                        \t[.0]\t-1\r\n"
    "[.Option]                        \t[.1]\t-1\r\n"
    "[.Option]                        \t[.2]\t-1\r\n"
    "[.Start]                         \t[.X]\t20.5\t[.Y]\t10\r\n"
    "[.End]                           \t[.X]\t20.5\t[.Y]\t10\r\n"
    "[.Center]                        \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Radius]                        \t\t0\r\n"
    "[.Base.Base]                     \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Base.Start]                    \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.End]                      \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.Center1]                  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Base.Center2]                  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.ForwardingSpeed]               \t\t0\r\n"
    "[.Sub-Operation.Sub-Operation]   \t\t8\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.0]\t-1\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.1]\t-1\r\n"
    "[.Sub-Operation.Sub-Option]      \t[.2]\t-1\r\n"
    "[.Sub-Operation.Displacement]    \t\t0\r\n"
    "[.Sub-Operation.Sub-Base.Base]   \t[.X]\t0\t[.Y]\t0\r\n"
    "[.Sub-Operation.Sub-Base.Start]  \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.End]    \t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.Center1]\t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Sub-Operation.Sub-Base.Center2]\t[.X]\t-1\t[.Y]\t-1\r\n"
    "[.Group]                         \t\t2\r\n"
    "[.Hide DraftMode]                \t\tFalse\r\n"
    "[.Selected]                      \t\tTrue\r\n"
    ;

}  // namespace marvok::testing
