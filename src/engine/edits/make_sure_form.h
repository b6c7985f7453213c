// The edit confirmation window as the edits use it: load it, fill it, show
// it modally and read the answer. The callers test the menu item
// mnu_Option_Make_sure_Display_Item themselves.
#pragma once

#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/edits/make_sure_sentences.h"

namespace marvok {

// Shows the sentences for the edit kind chosen in the palette. Returns
// Dialog_Result_Flag: True only when the operator pressed OK. OK with
// "今後、このﾒｯｾｰｼﾞは表示しない。" ticked also unchecks the menu item.
bool Make_Sure_Display_SureMessage(Definition& d, Services& s, const Make_Sure_Request& request);

// Shows a free title and message in the same window; answers the same way.
bool Make_Sure_Display_SureMessageElse(Definition& d, Services& s, const std::string& title,
                                       const std::string& message);

}  // namespace marvok
