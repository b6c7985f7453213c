// The main toolbar's click: the button's key decides which menu command runs.
#include <cstddef>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/ports/palette_services.h"
#include "common/sound/wave_sound.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/commands/window_commands.h"

namespace marvok {

void Window_Commands::MarvokToolbar_ButtonClick(const std::string& key) {
    Trace_Scope trace(d_, s_, "Marvok:MarvokToolbar_ButtonClick");
    if (s_.Parent_Object && s_.Parent_Object->SoundOn && d_.Button_Wave_SoundOn)
        WavePlay(d_, s_, d_.Button_Wave_FileName, false);

    // The groups are searched in toolbar order and the first equal key wins.
    bool found = false;
    Button_Group group = Button_Group::File;
    int16_t index = 0;
    for (int g = 0; g < Button_Group_Count && !found; ++g) {
        const auto& keys = commands_.Names().ToolBar_Button_Key[static_cast<std::size_t>(g)];
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!keys[i].empty() && keys[i] == key) {
                found = true;
                group = static_cast<Button_Group>(g);
                index = static_cast<int16_t>(i);
                break;
            }
        }
    }
    if (!found) {
        Programming_Error_Message(d_, s_, Checkpoint_Label("Marvok:MarvokToolbar_ButtonClick", 1), "",
                                  "MarvokToolbar_Button.Keyの設定");
        return;
    }

    switch (group) {
    case Button_Group::File: mnu_File_C_Item_Click(index); break;
    case Button_Group::Mode: Mode_Design_Draft_Change(); break;
    case Button_Group::Display_Resize: mnu_Display_Resize_Item_Click(); break;
    case Button_Group::GridRate:
        // No limit here: the scale display disables the button at either end.
        d_.GridRate = index == 0 ? d_.GridRate * 2.0f : d_.GridRate / 2.0f;
        if (s_.Parent_Object) s_.Parent_Object->Form_Resize();
        break;
    case Button_Group::WorkSize: mnu_WorkSize_UpDown_C_Item_Click(index); break;
    default: {
        // The edit, process and trace groups run their menu item's command.
        ToolBar_Group mask_group = ToolBar_Group::File;
        if (Mask_Group_Of(group, mask_group)) host_.Run_Menu_Command(Menu_Array_Key(Mask_Group_Menu_Array(mask_group), index));
        break;
    }
    }
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

}  // namespace marvok
