// Insert branches whose operations come with their own changes: circles and
// circle cuts, long holes, typed code and reference text. Until then each
// stores nothing and the insertion fails (the palette reports that no data
// could be set). Each change replaces its branch here with the real one.
#include "engine/insert_frame.h"

namespace marvok {

Insert_Branch_Outcome Insert_Circle_Branch(Insert_Frame&) { return Insert_Branch_Outcome::Failed; }

Insert_Branch_Outcome Insert_Long_Hole_Branch(Insert_Frame&) { return Insert_Branch_Outcome::Failed; }

Insert_Branch_Outcome Insert_Code_Direct_Branch(Insert_Frame&) { return Insert_Branch_Outcome::Failed; }

Insert_Branch_Outcome Insert_Reference_Branch(Insert_Frame&) { return Insert_Branch_Outcome::Failed; }

}  // namespace marvok
