// The origin dialog "加工原点の設定" (Origin_Set_Form): moves the processing
// origin by a displacement or to table coordinates, and either lets the
// entered steps and reference lines move with it (they are measured from
// it) or keeps them where they lie on the table (their coordinates are
// shifted back, and the first step is joined to the origin again).
// Dialog_Result_Flag tells the opener that the work area must be redrawn.
#pragma once

#include <cstdint>
#include <string>

#include "options/settings_dialog_model.h"

namespace marvok {

class Origin_Set_Form_Model : public Settings_Dialog_Model, public Settings_Page {
public:
    // Indexes of the option-button arrays.
    static constexpr int16_t Move_With_Origin = 0;   // optMove(0): the data moves with the origin
    static constexpr int16_t Origin_Only = 1;        // optMove(1): only the origin moves
    static constexpr int16_t By_Displacement = 0;    // optDisplacementCoordinates(0)
    static constexpr int16_t By_Coordinates = 1;     // optDisplacementCoordinates(1)

    Origin_Set_Form_Model(Definition& d, Services& s) : Settings_Dialog_Model(d, s, Dialog_Kind::Origin_Set_Form) {}

    int Page_Count() const override { return 1; }
    Settings_Page& Page(int) override { return *this; }
    bool Has_Defaults() const override { return false; }

    // ---- Controls ---------------------------------------------------------------
    // The two boxes hold what the operator typed; they open empty.
    const std::string& XDisplacementCoordinates() const { return x_text_; }
    const std::string& YDisplacementCoordinates() const { return y_text_; }
    void Set_XDisplacementCoordinates(const std::string& text) { x_text_ = text; }
    void Set_YDisplacementCoordinates(const std::string& text) { y_text_ = text; }
    // The selected button of each array.
    int16_t optMove() const { return opt_move_; }
    int16_t optDisplacementCoordinates() const { return opt_displacement_; }
    // The operator selects a button; a button of a disabled frame cannot be.
    void optMove_Click(int16_t index);
    void optDisplacementCoordinates_Click(int16_t index);
    // frameMoveSet and its buttons: enabled only while the job has steps.
    bool frameMoveSet_Enabled() const { return move_set_enabled_; }
    // "変位[㎜]" or "座標[㎜]".
    const std::string& frameDisplacementCoordinates_Caption() const { return values_caption_; }
    // Enter in the boxes and on the buttons moves the focus on as Tab does
    // (the key is swallowed) while the main window's switch says so.
    bool Return_Key_Moves_Focus() const;

    // ---- Page -------------------------------------------------------------------
    void Load() override;
    // Reads both boxes; an unreadable one is reported and OK ends there.
    std::optional<Page_Refusal> Check() override;
    // The option choices are remembered (even when nothing moved).
    void Commit() override;

protected:
    // Moves the origin, and with "only the origin" the data back; refused
    // with everything put back when the job could not be kept whole.
    bool Carry_Out() override;
    void After_OK() override;

private:
    void Change_DisplacementCoordinates();
    // Shifts the lines and steps back by the displacement and joins the
    // first step to the origin. False when the joining move was refused.
    bool Keep_Data_In_Place();

    std::string x_text_;
    std::string y_text_;
    int16_t opt_move_ = Origin_Only;
    int16_t opt_displacement_ = By_Displacement;
    bool move_set_enabled_ = false;
    std::string values_caption_ = "変位/座標[㎜]";
    // The displacement read by the last check.
    float dX_ = 0.0f;
    float dY_ = 0.0f;
};

}  // namespace marvok
