// Reading an NC program file as a new job: every block (one line, commas and
// all) becomes one step through the engine's block reader, each starting
// where the one before ended. The steps go to
// the read buffer, and the job gets only the processing origin and the
// centre line; nothing changes unless every block was read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The work a read did, counted as it goes, so that a test can see a read
// grow with its program without a clock: each decoding of a line's words,
// each course of the program built, and each line a course's walks
// visited (every round, every body walk).
struct NC_Read_Work {
    std::size_t Lines_Decoded = 0;
    std::size_t Courses_Built = 0;
    std::size_t Lines_Visited = 0;
    std::size_t Total() const { return Lines_Decoded + Courses_Built + Lines_Visited; }
};

struct NC_File_Read_Result {
    enum class Failure {
        None,
        Empty,          // the file holds nothing at all
        Not_Shift_JIS,  // a line that is not Shift-JIS (Line tells which)
        Too_Many,       // more blocks than the job can hold (Line: the first one too many)
        Block,          // a block the block reader could not read (it has told the operator what)
        Unsavable,      // a block whose step would hold a value or character no job file can carry
        Open_Parameter_Entry,  // a parameter entry no G11 closes (Line, Block: the G10 that begins it)
    };
    Failure What = Failure::None;
    int32_t Line = 0;
    std::string Block;  // Block, Unsavable: the block that could not be read
    std::string Fault;  // Unsavable: the value or character, in the words of the job-file reader
    std::vector<Laser_Data_Type> Records;  // the blocks' steps, in order (steps 1..n)
    // The line each step was read from. The beam lines this editor's program
    // builder writes give no step where it would write them again.
    std::vector<int32_t> Record_Lines;
    NC_Read_Work Work;
    bool Ok() const { return What == Failure::None; }
};

// Reads the file's bytes (Shift-JIS) into steps. Only the block reader's
// messages reach the operator here; the caller tells the file and the line.
NC_File_Read_Result Read_NC_Program_Bytes(Definition& d, Services& s, std::string_view bytes);

// Reads the NC program file into Read_Laser_Data(1..n) and the reference
// lines of the read buffer. On success the counters get n and 0 and, for a
// new job, the five switches that write the start and end texts and save the
// beam codes are turned off. On failure the operator is told the file, the
// line and what was wrong; nothing is changed and False is returned.
bool File_Read_Marvok_Data_type_NC(Definition& d, Services& s, bool new_file_read_flag,
                                   const std::string& open_file_name, int16_t& laser_data_counter_work,
                                   int16_t& laser_data_group_counter_work);

}  // namespace marvok
