// Drawing one step of the record list on the work area through the drawing
// primitive. In design mode the primitive draws with an exclusive-or pen, so
// the engine erases a step by drawing it again with the same contents,
// selection and colours.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Draws (or, in design mode, erases by drawing again) step target_point
// (0..3000) with its contents at the moment of the call.
void Draw_Laser_Data(Definition& d, Services& s, int16_t target_point);

// The same drawing behind the port that the engine's other procedures call.
class Step_Drawing_Adapter : public Step_Drawing_Port {
public:
    Step_Drawing_Adapter(Definition& d, Services& s) : d_(d), s_(s) {}
    void Draw_Laser_Data(int16_t target_point) override { marvok::Draw_Laser_Data(d_, s_, target_point); }

private:
    Definition& d_;
    Services& s_;
};

}  // namespace marvok
