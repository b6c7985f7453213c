// The numerical input palette's services, as the engine reaches them. The
// palette implements this; tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

#include "common/parent_object.h"

namespace marvok {

// Coordinate rows 0 to 3 carry a reference combo box per axis.
inline constexpr int16_t Palette_Reference_Rows = 4;

class Palette_Services {
public:
    virtual ~Palette_Services() = default;

    // ---- Edit kind, reference-line lists and refill (undo, redo, adding a
    // reference line, the edit confirmation window) ---------------------------
    // ComboEdit.ListIndex: 0 delete, 1 move, 2 modify, 3 insert, 4 file insert.
    virtual int16_t ComboEdit_ListIndex() const = 0;
    // The reference combo box of coordinate row `row` (0 start, 1 end,
    // 2 centre or centre 1, 3 centre 2) of an axis: item i names line i.
    virtual void Reference_List_Clear(Reference_Axis axis, int16_t row) = 0;
    virtual void Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name,
                                        int16_t index) = 0;
    // Fills the palette from step target_point when called_by is empty;
    // with "X" or "Y" re-bases that axis's plain numbers after the main
    // window's line choice changed.
    virtual void CoordinatesSupport(int16_t target_point, const std::string& called_by) = 0;
};

}  // namespace marvok
