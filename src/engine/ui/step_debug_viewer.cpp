#include "engine/ui/step_debug_viewer.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <climits>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/ui/qt_form_window.h"
#include "common/sound/wave_sound.h"
#include "common/window_helpers.h"
#include "engine/view/step_debug_view.h"

namespace marvok {

namespace {

int Pixels(int twips) { return twips / Twips_Per_Pixel; }

// Window positions are kept in twips as 16-bit values; a position beyond
// that range (a very wide desktop) is held at the range's edge.
int16_t Position_Twips(int pixels) {
    return static_cast<int16_t>(std::clamp(pixels, INT16_MIN / Twips_Per_Pixel, INT16_MAX / Twips_Per_Pixel) *
                                Twips_Per_Pixel);
}

// Placement of the frames that sit directly on the window, in twips
// (Left, Top, Width, Height).
struct Frame_Place {
    const char* Name;
    int Left, Top, Width, Height;
};

constexpr std::array<Frame_Place, 7> Window_Frames{{
    {"frameLaserData", 120, 120, 8295, 5895},
    {"frameBasicLine", 120, 6060, 2535, 3255},
    {"frameCounterPointer", 3000, 6060, 2535, 915},
    {"frameOperationCode", 3000, 7020, 2535, 735},
    {"frameFlags", 3000, 7800, 2535, 555},
    {"frameBackUp", 5880, 6060, 2535, 1095},
    {"frameWorkSize", 5880, 7200, 2535, 795},
}};

constexpr int Client_Width_twip = 8565;
constexpr int Client_Height_twip = 9480;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string_view Frame_Caption(std::string_view name) {
    for (const Debug_View_Frame& f : Debug_View_Frames)
        if (f.Name == name) return f.Caption;
    return {};
}

void Add_To(QGroupBox* frame, QWidget* child) { static_cast<QVBoxLayout*>(frame->layout())->addWidget(child); }

void Add_To(QGroupBox* frame, QLayout* child) { static_cast<QVBoxLayout*>(frame->layout())->addLayout(child); }

void End_Frame(QGroupBox* frame) { static_cast<QVBoxLayout*>(frame->layout())->addStretch(1); }

}  // namespace

Program_Debug::Program_Debug(Definition& d, Services& s, QWidget* main_window)
    : QWidget(main_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      d_(d),
      s_(s),
      main_window_(main_window) {
    Trace_Scope trace(d_, s_, "Program_Debug:Form_Initialize");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(Q(Debug_View_Caption));
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    Build_Controls();
    setFixedSize(Pixels(Client_Width_twip), Pixels(Client_Height_twip));
    Qt_Form_Window form(this);
    SetFormCenter(d_, s_, form);
    Remember_Position();
}

QGroupBox* Program_Debug::Frame(std::string_view name, int value_columns) {
    auto* frame = new QGroupBox(Q(Frame_Caption(name)));
    frame->setObjectName(Q(name));
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(3, 0, 3, 1);
    box->setSpacing(0);
    frames_.emplace(std::string(name), frame);

    std::vector<const Debug_View_Row*> rows;
    for (const Debug_View_Row& row : Debug_View_Rows)
        if (row.Frame == name) rows.push_back(&row);
    if (rows.empty()) return frame;

    // The rows run down the first column, then down the next.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    const int lines = (static_cast<int>(rows.size()) + value_columns - 1) / value_columns;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Debug_View_Row& row = *rows[static_cast<std::size_t>(i)];
        const int line = i % lines;
        const int column = 3 * (i / lines);
        auto* caption = new QLabel(Q(row.Caption));
        auto* value = new QLabel;
        value->setObjectName(Q(row.Label));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption, line, column);
        grid->addWidget(value, line, column + 1);
        if (!row.Unit.empty()) grid->addWidget(new QLabel(Q(row.Unit)), line, column + 2);
        value_labels_.emplace(std::string(row.Label), value);
    }
    grid->setColumnStretch(3 * value_columns, 1);
    box->addLayout(grid);
    return frame;
}

QWidget* Program_Debug::Number_Box(const char* caption, QLineEdit*& box, QToolButton*& up, QToolButton*& down,
                                   const char* box_name, const char* updown_name) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(4);
    row->addWidget(new QLabel(QString::fromUtf8(caption)));
    box = new QLineEdit;
    box->setObjectName(QString::fromUtf8(box_name));
    box->setFixedWidth(44);
    row->addWidget(box);
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    up = new QToolButton;
    down = new QToolButton;
    up->setObjectName(QString::fromUtf8(updown_name) + "_Up");
    down->setObjectName(QString::fromUtf8(updown_name) + "_Down");
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFixedSize(16, 10);
        b->setFocusPolicy(Qt::NoFocus);
        arrows->addWidget(b);
    }
    row->addLayout(arrows);
    row->addStretch(1);
    return holder;
}

void Program_Debug::Build_Controls() {
    // The step and its fields.
    QGroupBox* laser = Frame("frameLaserData", 1);
    Add_To(laser, Number_Box("Debug Data No", text_Display_No_, data_up_, data_down_, "text_Display_No",
                             "UpDownDebugDataNo"));
    auto* texts = new QHBoxLayout;
    texts->addWidget(Frame("frameCode", 1), 1);
    texts->addWidget(Frame("frameReference", 1), 1);
    Add_To(laser, texts);

    auto* columns = new QHBoxLayout;
    auto* first = new QVBoxLayout;
    for (const char* name : {"frameOperation", "frameOption", "frameForwardingSpeed", "frameOthers"})
        first->addWidget(Frame(name, 1));
    first->addStretch(1);
    columns->addLayout(first, 0);
    QGroupBox* coordinates = Frame("frameCoordinates", 1);
    Add_To(coordinates, Frame("frameBasicLineIndex", 1));
    End_Frame(coordinates);
    columns->addWidget(coordinates, 1);
    QGroupBox* sub = Frame("frameSubOperation", 1);
    Add_To(sub, Frame("frameSubBasicLineIndex", 1));
    End_Frame(sub);
    columns->addWidget(sub, 1);
    Add_To(laser, columns);
    End_Frame(laser);

    // The reference lines.
    QGroupBox* lines = Frame("frameBasicLine", 1);
    Add_To(lines, Frame("frameBasicLineOriginAbsoluteCoordinates", 2));
    Add_To(lines, Frame("frameBasicLineCenterCoordinates", 2));
    QGroupBox* assist = Frame("frameAssistLine", 1);
    Add_To(assist, Number_Box("Debug Line No", text_BasicLine_No_, line_up_, line_down_, "text_BasicLine_No",
                              "UpDownDebugBasicLineNo"));
    Add_To(assist, Frame("frameBasicLineCounter", 2));
    line_frame_ = Frame(Debug_BasicLine_Frame, 2);
    Add_To(assist, line_frame_);
    End_Frame(assist);
    Add_To(lines, assist);
    End_Frame(lines);

    for (const char* name : {"frameCounterPointer", "frameOperationCode", "frameFlags", "frameBackUp", "frameWorkSize"})
        End_Frame(Frame(name, 1));

    for (const Frame_Place& place : Window_Frames) {
        QGroupBox* frame = frames_.at(place.Name);
        frame->setParent(this);
        frame->setGeometry(Pixels(place.Left), Pixels(place.Top), Pixels(place.Width), Pixels(place.Height));
    }

    // The boxes follow every change of their text, typed or written here.
    connect(text_Display_No_, &QLineEdit::textChanged, this, [this] { Text_Display_No_Change(); });
    connect(text_BasicLine_No_, &QLineEdit::textChanged, this, [this] { text_BasicLine_No_Change(); });
    text_BasicLine_No_->installEventFilter(this);
    connect(data_up_, &QToolButton::clicked, this, [this] {
        UpDown_Click("Program_Debug:UpDownDebugDataNo_UpClick", text_Display_No_, data_updown_max_, +1);
    });
    connect(data_down_, &QToolButton::clicked, this, [this] {
        UpDown_Click("Program_Debug:UpDownDebugDataNo_DownClick", text_Display_No_, data_updown_max_, -1);
    });
    connect(line_up_, &QToolButton::clicked, this, [this] {
        UpDown_Click("Program_Debug:UpDownDebugBasicLineNo_UpClick", text_BasicLine_No_, line_updown_max_, +1);
    });
    connect(line_down_, &QToolButton::clicked, this, [this] {
        UpDown_Click("Program_Debug:UpDownDebugBasicLineNo_DownClick", text_BasicLine_No_, line_updown_max_, -1);
    });
}

QLabel* Program_Debug::Value_Label(std::string_view name) const {
    const auto it = value_labels_.find(name);
    return it == value_labels_.end() ? nullptr : it->second;
}

void Program_Debug::Remember_Position() {
    d_.Program_Debug_Position_Top = Position_Twips(y());
    d_.Program_Debug_Position_Left = Position_Twips(x());
}

void Program_Debug::Form_Load() {
    Trace_Scope trace(d_, s_, "Program_Debug:Form_Load");
    d_.Program_Debug_Flag = true;
    Set_OnTop(true);
    move(d_.Program_Debug_Position_Left / Twips_Per_Pixel, d_.Program_Debug_Position_Top / Twips_Per_Pixel);
    text_BasicLine_No_->setText(Q(Debug_Sign_Padded_Text(static_cast<int16_t>(0))));
    Debug_Laser_Data();
    if (s_.Parent_Object) s_.Parent_Object->Set_Menu_Checked(Menu_Item::Tools_DebugLaserData, true);
}

void Program_Debug::Set_OnTop(bool on_top) {
    Trace_Scope trace(
        d_, s_, "Program_Debug:OnTop", [&] { return std::string("SetOnTop = ") + Boolean_Text(on_top); },
        "End Property");
    if (on_top) raise();
    else lower();
}

void Program_Debug::Debug_Laser_Data() {
    Trace_Scope trace(d_, s_, "Program_Debug:Debug_Laser_Data");
    text_Display_No_->setText(Q(Debug_Sign_Padded_Text(d_.Laser_Data_Target_Point)));
    Text_Display_No_Change();
}

void Program_Debug::Text_Display_No_Change() {
    Trace_Scope trace(d_, s_, "Program_Debug:Text_Display_No_Change");
    // Writing the box runs this handling again, which then finds the
    // number in range and refreshes.
    if (const auto clamped = Debug_Box_Clamped_Text(text_Display_No_->text().toStdString(), Debug_Record_Limit(d_)))
        text_Display_No_->setText(Q(*clamped));
    Debug_Laser_Data_Sub();
}

void Program_Debug::text_BasicLine_No_Change() {
    Trace_Scope trace(d_, s_, "Program_Debug:text_BasicLine_No_Change");
    if (const auto clamped =
            Debug_Box_Clamped_Text(text_BasicLine_No_->text().toStdString(), Debug_BasicLine_Limit(d_)))
        text_BasicLine_No_->setText(Q(*clamped));
    Debug_Laser_Data_Sub();
}

void Program_Debug::Debug_Laser_Data_Sub() {
    Trace_Scope trace(d_, s_, "Program_Debug:Debug_Laser_Data_Sub");
    const Debug_View view = Build_Debug_View(d_, Read_Debug_View_Sources(s_), text_Display_No_->text().toStdString(),
                                             text_BasicLine_No_->text().toStdString());
    data_updown_max_ = view.Record_UpDown_Max;
    line_updown_max_ = view.BasicLine_UpDown_Max;
    for (std::size_t i = 0; i < Debug_View_Rows.size(); ++i) {
        if (QLabel* label = Value_Label(Debug_View_Rows[i].Label)) label->setText(Q(view.Texts[i]));
    }
    line_frame_->setTitle(Q(view.BasicLine_Caption));
}

void Program_Debug::UpDown_Click(const char* label, QLineEdit* box, int16_t maximum, int step) {
    const QString text = Q(Debug_UpDown_Text(box->text().toStdString(), maximum, step));
    if (text != box->text()) box->setText(text);
    Trace_Scope trace(d_, s_, label);
    if (s_.Parent_Object && s_.Parent_Object->SoundOn && d_.Button_Wave_SoundOn)
        WavePlay(d_, s_, d_.Button_Wave_FileName, false);
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

bool Program_Debug::eventFilter(QObject* watched, QEvent* event) {
    // In the reference-line box a typed character replaces the whole text.
    if (watched == text_BasicLine_No_ && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        Trace_Scope trace(d_, s_, "Program_Debug:text_BasicLine_No_KeyPress");
        text_BasicLine_No_->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void Program_Debug::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Program_Debug::Form_Unload() {
    Trace_Scope trace(d_, s_, "Program_Debug:Form_Unload");
    if (s_.Parent_Object) s_.Parent_Object->Set_Menu_Checked(Menu_Item::Tools_DebugLaserData, false);
    Remember_Position();
    d_.Program_Debug_Flag = false;
    if (s_.Numerical_Input) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
    // Without kept positions the next opening makes a new, centred window.
    const bool keep = s_.Parent_Object && s_.Parent_Object->SaveFormDisplayPosition;
    if (!keep) {
        released_ = true;
        deleteLater();
    }
}

void Step_Debug_Viewer::mnu_Tools_DebugLaserData_Item_Click() {
    if (d_.Program_Debug_Flag) return;
    if (form_ && form_->Released()) form_ = nullptr;
    if (!form_) form_ = new Program_Debug(d_, s_, main_window_);
    form_->Form_Load();
    form_->show();
}

void Step_Debug_Viewer::Debug_Laser_Data() {
    if (d_.Program_Debug_Flag && form_ && !form_->Released()) form_->Debug_Laser_Data();
}

void Step_Debug_Viewer::Debug_Laser_Data_Sub() {
    if (d_.Program_Debug_Flag && form_ && !form_->Released()) form_->Debug_Laser_Data_Sub();
}

}  // namespace marvok
