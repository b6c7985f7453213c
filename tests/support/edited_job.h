// A program read as a new job for the palette's edits, the palette filled in
// for each edit as the operator would, the job as it stood before an edit,
// and what the edit tests hold against it: a refused edit
// leaves the job as it was, down to its undo ring, its saved mark and, where
// taken, every byte it saves; an edit made is saved so that the save, read
// again, keeps the program and is written the same.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/insert_test_env.h"
#include "engine/typed_edit_env.h"
#include "support/beam_code_tables.h"
#include "support/program_lines.h"
#include "support/saved_program_checks.h"

namespace marvok::testing {

// Reads `lines` into `env` as a new job under `codes`, a line "ON;" or
// "OFF;" made the code in force. A failed read is a fatal failure, which
// the caller stops on.
inline void Read_Under_Codes(Typed_Edit_Env& env, const std::vector<std::string>& lines, Beam_Codes codes) {
    Use_Beam_Codes(env.d(), env.S, codes);
    env.Read_As_New_Job(Lines_With_Codes(env.d(), lines));
}

// The palette's edits on one step, selected alone: an insert goes after it,
// a modify, move or delete is of it.

// A straight step from `start` to `end`, inserted or taking the step's place.
inline void Enter_Straight(Typed_Edit_Env& env, int16_t edit_kind, int16_t step, int16_t operation,
                           Coordinates_Type start, Coordinates_Type end) {
    env.Select(step, step);
    env.Edit_Kind(edit_kind);
    env.Operation(operation);
    env.Row(NifStart_Index, start);
    env.Row(NifEnd_Index, end);
}

inline void Insert_Cut(Typed_Edit_Env& env, int16_t target, Coordinates_Type start, Coordinates_Type end) {
    Enter_Straight(env, Edit_Insert, target, Op_Straight_Cut, start, end);
}

inline void Modify_Into_Cut(Typed_Edit_Env& env, int16_t step, Coordinates_Type start, Coordinates_Type end) {
    Enter_Straight(env, Edit_Modify, step, Op_Straight_Cut, start, end);
}

// Typed code placed at `at`, inserted or taking the step's place. A block
// that takes a step's place runs under the modes in force before it, not
// under those the step it replaces puts in force.
inline void Enter_Typed(Typed_Edit_Env& env, int16_t edit_kind, int16_t step, Coordinates_Type at,
                        const std::string& code) {
    env.Select(step, step);
    env.Edit_Kind(edit_kind);
    env.Operation(Op_Code_Direct);
    env.Row(NifStart_Index, at);
    env.X(NifCodeReferenceDirect_Index, code);
}

inline void Insert_Typed(Typed_Edit_Env& env, int16_t target, Coordinates_Type at, const std::string& code) {
    Enter_Typed(env, Edit_Insert, target, at, code);
}

inline void Modify_Into_Typed(Typed_Edit_Env& env, int16_t step, Coordinates_Type at, const std::string& code) {
    Enter_Typed(env, Edit_Modify, step, at, code);
}

inline void Move_Step(Typed_Edit_Env& env, int16_t step, const char* dx, const char* dy) {
    env.Select(step, step);
    env.Edit_Kind(Edit_Move);
    env.X(NifDisplacement_Index, dx);
    env.Y(NifDisplacement_Index, dy);
}

inline void Delete_Step(Typed_Edit_Env& env, int16_t step) {
    env.Select(step, step);
    env.Edit_Kind(Edit_Delete);
}

// The job as it stood before an edit.
class Job_Snapshot {
public:
    // The job alone.
    static Job_Snapshot Of(const Definition& d) { return Job_Snapshot(d, std::nullopt); }
    // The job and the program it saves. Saving runs the builder on the job,
    // so a test that never saved before the edit takes the job alone.
    static Job_Snapshot With_Save(Typed_Edit_Env& env) { return Job_Snapshot(env.d(), env.Saved()); }

    // What a refused edit leaves: the steps and the job's points, its group
    // counter and reference lines, its undo ring and saved mark, and the
    // save where it was taken.
    void Expect_Unchanged(Typed_Edit_Env& env) const {
        const Definition& d = env.d();
        Expect_Steps_Unchanged(d, *job_);
        EXPECT_EQ(d.Laser_Data_Group_Counter, job_->Laser_Data_Group_Counter);
        EXPECT_EQ(d.BasicLineX_Counter, job_->BasicLineX_Counter);
        EXPECT_EQ(d.BasicLineY_Counter, job_->BasicLineY_Counter);
        EXPECT_TRUE(d.BasicLine_mm == job_->BasicLine_mm);
        EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, job_->Undo_Data_Alocation_Table_Counter);
        EXPECT_EQ(d.Saved_Flag, job_->Saved_Flag);
        if (saved_) {
            EXPECT_EQ(env.Saved(), *saved_);
        }
    }

private:
    Job_Snapshot(const Definition& d, std::optional<std::string> saved)
        : job_(std::make_unique<const Definition>(d)), saved_(std::move(saved)) {}

    std::unique_ptr<const Definition> job_;
    std::optional<std::string> saved_;
};

// `saved` read again as a new job under `codes`: its save keeps what
// `saved` cut and lit, and is `saved` to the byte; `numbered`: saved with
// sequence numbers, as `saved` was.
inline void Expect_Written_The_Same_At_The_Next_Save(const std::string& saved, Beam_Codes codes,
                                                     bool numbered = false) {
    SCOPED_TRACE(saved);
    Typed_Edit_Env again;
    Use_Beam_Codes(again.d(), again.S, codes);
    std::vector<std::string> lines = Program_Lines(saved);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    again.Read_As_New_Job(lines);
    if (::testing::Test::HasFatalFailure()) return;
    again.d().WriteSequenceNo = numbered;
    const std::string saved_again = again.Saved();
    Expect_Save_Keeps_The_Program(again.d(), saved, saved_again);
    EXPECT_EQ(saved_again, saved);
}

}  // namespace marvok::testing
