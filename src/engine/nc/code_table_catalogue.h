// The built-in G and M code tables: for each entry its default word, the
// caption of its function as the NC details dialog shows it, and the role
// index that points at it. Start-up, the reset of all settings and the
// dialog's default button all take their words from here; the tables in use
// (GCord_Table, MCord_Table) are the operator's copies.
#pragma once

#include <array>
#include <cstdint>

#include "common/definition.h"

namespace marvok {

struct Code_Table_Entry {
    const char* Word;     // the built-in word, letter included ("G01")
    const char* Caption;  // the function, with its mark "(*)" or "(+)"
    const char* Role;     // the role index that points here ("G01_Index"), or nullptr
};

inline constexpr int16_t Default_GCord_Table_Last_Index = 60;
inline constexpr int16_t Default_MCord_Table_Last_Index = 37;
// The last indexes as the settings and the dialog hold them, as texts.
inline constexpr const char* Default_GCord_Table_Last_No = "60";
inline constexpr const char* Default_MCord_Table_Last_No = "37";

extern const std::array<Code_Table_Entry, Default_GCord_Table_Last_Index + 1> Default_GCord_Table;
extern const std::array<Code_Table_Entry, Default_MCord_Table_Last_Index + 1> Default_MCord_Table;

// The note at the foot of every code page of the NC details dialog.
inline constexpr const char* Code_Table_Mark_Note =
    "(*印は本ﾌﾟﾛｸﾞﾗﾑでは機能としては未実装．　+印は本ﾌﾟﾛｸﾞﾗﾑではncﾌｧｲﾙ作成または読み込み時のみ実装．)";

// ---- Pages of the NC details dialog ------------------------------------------
// The entries a code page edits, First to Last, in two frames side by side:
// the left frame holds First to Left_Last, the right frame the rest.
enum class Code_Table_Kind { G, M };
struct Code_Table_Page {
    Code_Table_Kind Table;
    int16_t First;
    int16_t Left_Last;
    int16_t Last;
};
inline constexpr std::array<Code_Table_Page, 5> Code_Table_Pages{{
    {Code_Table_Kind::G, 0, 10, 21},
    {Code_Table_Kind::G, 22, 32, 42},
    {Code_Table_Kind::G, 43, 50, Default_GCord_Table_Last_Index},
    {Code_Table_Kind::M, 0, 10, 18},
    {Code_Table_Kind::M, 19, 29, Default_MCord_Table_Last_Index},
}};

// Copies the built-in words into GCord_Table and MCord_Table (the slots
// after the last entry become empty).
void Load_Default_Code_Tables(Definition& d);

// Sets the role indexes to the positions of their entries, and the two
// default indexes (motion code and coordinate mode) from them.
void Set_Code_Role_Indexes(Definition& d);

}  // namespace marvok
