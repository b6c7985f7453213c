// The display details dialog's window: four tabs on the settings dialog
// frame (bars and scroll bars, grid and colours with the colour sample,
// trace, shortcut keys) and OK, "ｷｬﾝｾﾙ" and "既定値". The colour tab's 30
// bars pass every change to the model; the sample is an image surface the
// model draws on; moving the pointer over the dialog, the tab or a colour
// frame (not over a bar or label in it) hides the tool tip.
#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "common/ui/image_surface.h"
#include "options/details_option.h"
#include "options/ui/dialog_widgets.h"
#include "options/ui/settings_dialog_window.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class QSlider;

namespace marvok {

// The sample picture: shows the image surface, and passes pointer moves on
// in twips of the picture.
class Sample_Picture : public QWidget {
    Q_OBJECT

public:
    Sample_Picture(Image_Surface& surface, Details_Option_Model& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Image_Surface& surface_;
    Details_Option_Model& model_;
};

// Hides the tool tip when the pointer moves over a watched widget itself,
// not over a control inside it.
class Tool_Tip_Hider : public QObject {
public:
    Tool_Tip_Hider(Details_Option_Model& model, QObject* parent) : QObject(parent), model_(model) {}
    void Watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Details_Option_Model& model_;
};

class Details_Option_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    Details_Option_Dialog(Definition& d, Services& s, Details_Option_Model& model, QWidget* main_window);

    // ---- Tab 0 ----
    Option_Button_Array& optToolbarPaste() const { return *toolbar_paste_; }
    Option_Button_Array& optToolbarAlign() const { return *toolbar_align_; }
    Option_Button_Array& optStatusbarPaste() const { return *statusbar_paste_; }
    Option_Button_Array& optStatusbarAlign() const { return *statusbar_align_; }
    Option_Button_Array& optHScrollbarAlign() const { return *h_align_; }
    Option_Button_Array& optVScrollbarAlign() const { return *v_align_; }
    QGroupBox* frameToolbarPaste() const { return toolbar_frame_; }
    QGroupBox* frameStatusbarPaste() const { return statusbar_frame_; }
    // ---- Tab 1 ----
    QComboBox* combo_Graph() const { return combo_graph_; }
    QScrollBar* Scroll(Colour_Key key, Colour_Component c) const { return scrolls_[Index(key, c)]; }
    QLabel* Value_Label(Colour_Key key, Colour_Component c) const { return values_[Index(key, c)]; }
    QGroupBox* Colour_Frame(const char* name) const;
    Sample_Picture* picture_TestBox() const { return picture_; }
    const Image_Surface& Sample_Surface() const { return sample_; }
    // ---- Tab 2 ----
    Option_Button_Array& optTraceGroup() const { return *trace_group_; }
    Option_Button_Array& optTraceBackGroup() const { return *trace_back_; }
    Option_Button_Array& optTraceAheadGroup() const { return *trace_ahead_; }
    QSlider* sliderTraceSpeed() const { return slider_; }
    // ---- Tab 3 ----
    QComboBox* Key_Combo(int index) const { return key_combos_[static_cast<std::size_t>(index)]; }

private:
    class Display_Page;
    class Colour_Page;
    class Trace_Page;
    class Keys_Page;

    static std::size_t Index(Colour_Key key, Colour_Component c) {
        return static_cast<std::size_t>(static_cast<int>(key) * Colour_Component_Count + static_cast<int>(c));
    }
    void Connect(Option_Button_Array* array, std::function<void(int)> select);

    Details_Option_Model& model_;
    Image_Surface sample_;
    Tool_Tip_Hider* hider_;
    Option_Button_Array* toolbar_paste_;
    Option_Button_Array* toolbar_align_;
    Option_Button_Array* statusbar_paste_;
    Option_Button_Array* statusbar_align_;
    Option_Button_Array* h_align_;
    Option_Button_Array* v_align_;
    Option_Button_Array* trace_group_;
    Option_Button_Array* trace_back_;
    Option_Button_Array* trace_ahead_;
    QGroupBox* toolbar_frame_ = nullptr;
    QGroupBox* statusbar_frame_ = nullptr;
    QComboBox* combo_graph_ = nullptr;
    std::array<QScrollBar*, Colour_Key_Count * Colour_Component_Count> scrolls_{};
    std::array<QLabel*, Colour_Key_Count * Colour_Component_Count> values_{};
    std::vector<QGroupBox*> colour_frames_;
    Sample_Picture* picture_ = nullptr;
    QSlider* slider_ = nullptr;
    std::array<QComboBox*, Shortcut_Key_Count> key_combos_{};
};

}  // namespace marvok
