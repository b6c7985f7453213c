// The sound files dialog "ｻｳﾝﾄﾞの指定" (SoundFile_Select): for each of the
// eleven event sounds a switch and a wave file, edited on working copies,
// with the wave preview below for the file in the text box. OK writes all 22
// settings, then reports every switched-on event whose file is missing and
// switches it off. Its Button sound comes last in "既定値" and OK.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "options/settings_dialog_model.h"
#include "options/sound_preview.h"

namespace marvok {

// One sound event: its list text (also used in messages), its settings,
// and what "既定値" gives it.
struct Sound_Event_Row {
    const char* List_Text;
    bool Definition::*SoundOn;
    std::string Definition::*FileName;
    bool Default_On;
    // The default file within the sound folder; empty names the folder only.
    const char* Default_File;
};

class SoundFile_Select_Model : public Settings_Dialog_Model, public Settings_Page {
public:
    static constexpr int Event_Count = 11;
    // The Button sound's event, as a list row.
    static constexpr int Button_Event = 2;
    static const std::array<Sound_Event_Row, Event_Count>& Events();
    // The default file name of an event: the sound folder, "/", its file.
    static std::string Default_File_Name(const Definition& d, int event);

    SoundFile_Select_Model(Definition& d, Services& s);

    int Page_Count() const override { return 1; }
    Settings_Page& Page(int) override { return *this; }
    bool Button_Sound_Last() const override { return true; }

    // ---- The list ------------------------------------------------------------------
    const std::string& Item_Text(int row) const { return items_[Row(row)].Text; }
    bool Item_Checked(int row) const { return items_[Row(row)].Checked; }
    // The selected row; there always is one (the first at opening).
    int Selected_Item() const { return selected_; }
    // Whether the list shows its selection also without the focus.
    bool Selection_Shown() const { return selection_shown_; }
    int16_t Sound_Index() const { return Sound_Index_; }
    const std::string& Sound_FileName(int event) const { return Sound_FileName_[Row(event)]; }

    // The operator clicks a row, or moves the current row to it by any means:
    // the row becomes the selected one and the clicked one alike, so that
    // the box's text always goes back to the event it was shown for.
    void ListViewSound_ItemClick(int row);
    // The operator ticks or unticks a row.
    void Set_Item_Checked(int row, bool ticked);

    // ---- The file ------------------------------------------------------------------
    const std::string& textSoundFileName() const { return text_; }
    // Every change of the text runs textSoundFileName_Change.
    void Set_textSoundFileName(const std::string& text);
    bool cmdFile_Enabled() const { return cmdFile_enabled_; }
    // "参照": the file chooser, until an existing file is chosen or it is cancelled.
    void cmdFile_Click();

    Sound_Preview& Preview() { return preview_; }
    const Sound_Preview& Preview() const { return preview_; }

    // Set by the window: shows the model again before OK reports a missing
    // file, so that the list and the box show the event reported.
    std::function<void()> On_Change;

    // ---- Page -------------------------------------------------------------------
    void Load() override;
    void Defaults() override;
    void Commit() override;

protected:
    void Before_Load() override;
    void Before_Cancel() override;
    void Before_Unload() override;

private:
    struct Item {
        std::string Text;
        bool Checked = false;
    };
    static std::size_t Row(int row) { return static_cast<std::size_t>(row); }
    static bool In_Range(int row) { return row >= 0 && row < Event_Count; }
    void textSoundFileName_Change();
    void Missing_File_Report(int event);

    std::array<Item, Event_Count> items_{};
    std::array<std::string, Event_Count> Sound_FileName_{};
    int16_t Sound_Index_ = -1;
    int selected_ = 0;
    bool selection_shown_ = false;
    bool cmdFile_enabled_ = false;
    std::string text_;
    Sound_Preview preview_;
};

}  // namespace marvok
