/*
 * Builds the detailed options window: four tab pages for bars, colours, trace and shortcut keys,
 * all working on one model. The pages keep no values of their own; they create widgets, store the
 * shared ones in the dialog, and fill them from the model in Show_Model. A user action calls the
 * model and then Show_Model, where signal blockers keep the refresh from coming back as another
 * edit. The dialog's constructor sets the order: button arrays and sample surface first, then the
 * pages that use them, then the signal connections and the tool tip filter.
 */
#include "options/ui/details_option_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace marvok {

namespace {

// The order must match the array of pages in the dialog's constructor, since caption and page are
// paired by position.
constexpr std::array<const char*, 4> Tab_Captions{"表示設定", "描画(ｸﾞﾗﾌ)色設定", "ﾄﾚｰｽ設定", "ｼｮｰﾄｶｯﾄｷｰ"};
// The position is also the button index and the model's value. Buttons start at 1, so entry 0 is
// only a filler; 1 and 2 serve the horizontal scroll bar, 3 and 4 the vertical one, and 1 to 4 the
// two bars.
constexpr std::array<const char*, 5> Align_Captions{"", "上に合わせる", "下に合わせる", "左に合わせる", "右に合わせる"};
constexpr std::array<const char*, 2> Trace_Captions{"単独の加工のみ処理対象とする。", "まとまったｸﾞﾙｰﾌﾟを処理対象とする。"};
// Indexed by the number that is also cast to Colour_Component, so the order of the words has to
// follow that enumeration.
constexpr std::array<const char*, 3> Component_Words{"Red", "Green", "Blue"};

QString Text(const char* text) { return QString::fromUtf8(text); }

// The frame belongs to parent and takes ownership of layout, so neither has to be deleted by hand.
// Being a child does not place it: the caller still has to add the frame to a layout.
QGroupBox* Make_Frame(const QString& caption, const QString& name, QWidget* parent, QLayout* layout) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setLayout(layout);
    return frame;
}

// The frame must already have its layout, and the indexes become the button numbers that the model
// later receives. The caption function is called during this call only.
void Add_Options(Option_Button_Array& array, std::initializer_list<int> indexes,
                 const std::function<QString(int)>& caption, QGroupBox* frame) {
    for (int i : indexes) frame->layout()->addWidget(array.Add(i, caption(i), QString(), frame));
}

// Spreads the items of a frame's column evenly over its height: a tab
// smaller than the largest one fills its page instead of leaving the lower
// part of it empty.
void Spread(QGroupBox* frame) {
    // The cast holds only for frames made with a QVBoxLayout; QLayout itself has no insertStretch.
    auto* column = static_cast<QVBoxLayout*>(frame->layout());
    // Counting down keeps the positions still to be used valid, as each insertion moves only what
    // lies behind it. Two items get stretches at 2, 1 and 0, which gives stretch, item, stretch,
    // item, stretch. Call it after the last item has been added.
    for (int i = column->count(); i >= 0; --i) column->insertStretch(i, 1);
}

void Show_Selection(Option_Button_Array& array, std::initializer_list<int> indexes, int selected) {
    // A selected value that is not among the indexes gives false for each button, so none is
    // marked.
    for (int i : indexes) array.Show_Selected(i, i == selected);
}

}  // namespace

// ---- The sample picture ---------------------------------------------------------------------

Sample_Picture::Sample_Picture(Image_Surface& surface, Details_Option_Model& model, QWidget* parent)
    : QWidget(parent), surface_(surface), model_(model) {
    setObjectName(QStringLiteral("picture_TestBox"));
    // The same twip size is given to the surface in the dialog's constructor, so the image is
    // drawn without scaling.
    setFixedSize(Layout_Pixels(Sample_Width_twip), Layout_Pixels(Sample_Height_twip));
    // Without tracking, Qt reports moves only while a mouse button is held.
    setMouseTracking(true);
    // update only asks for a repaint, so several changes in a row can end in a single paintEvent.
    surface_.Set_Changed_Handler([this] { update(); });
}

void Sample_Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.Image());
}

void Sample_Picture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Qt gives the position in pixels from the widget's corner, while the model expects twips,
    // hence the factor on both axes.
    model_.Picture_TestBox_MouseMove(static_cast<float>(p.x() * Twips_Per_Pixel),
                                     static_cast<float>(p.y() * Twips_Per_Pixel));
    // An accepted move does not travel on to the page behind the picture.
    event->accept();
}

// ---- Hiding the tool tip ------------------------------------------------------------------------

void Tool_Tip_Hider::Watch(QWidget* widget) {
    // The filter sees plain moves only if the widget tracks the mouse. Tracking is not inherited
    // by children, so each widget to be watched has to be passed here.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool Tool_Tip_Hider::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A move passed on from a bar or a label inside the widget is not
        // a move over the widget itself.
        if (widget != nullptr && widget->childAt(at) == nullptr) model_.Hide_ToolTip();
    }
    // False lets the event go on to the widget, so watching does not change how tabs or frames
    // react.
    return false;
}

// ---- Tab 0: bars and scroll bars -------------------------------------------------------------------

class Details_Option_Dialog::Display_Page : public Settings_Page_Widget {
public:
    // The page fills button arrays that belong to the dialog, so these must exist before the page
    // is built; the dialog creates them in its initialiser list.
    explicit Display_Page(Details_Option_Dialog& dialog) : dialog_(dialog) {
        auto* outer = new QVBoxLayout(this);
        auto* display = Make_Frame(QString(), QStringLiteral("frameDisplay"), this, new QHBoxLayout);
        outer->addWidget(display);
        // What is kept is the inner docking frame, not the bar's whole frame: Show_Bar disables
        // only the docking choice, and the show and hide buttons stay usable.
        dialog.toolbar_frame_ = Bar_Frame(display, Text("ｸｰﾙﾊﾞｰ"), QStringLiteral("Toolbar"), Text("ｸｰﾙﾊﾞｰ"),
                                          *dialog.toolbar_paste_, *dialog.toolbar_align_);
        dialog.statusbar_frame_ = Bar_Frame(display, Text("ｽﾃｰﾀｽﾊﾞｰ"), QStringLiteral("Statusbar"),
                                            Text("ｽﾃｰﾀｽﾊﾞｰ"), *dialog.statusbar_paste_, *dialog.statusbar_align_);
        auto* scroll = Make_Frame(Text("ｽｸﾛｰﾙﾊﾞｰ"), QStringLiteral("frameScrollbar"), display, new QVBoxLayout);
        auto* h = Make_Frame(Text("水平ｽｸﾛｰﾙﾊﾞｰ"), QStringLiteral("frameHScrollbar"), scroll, new QVBoxLayout);
        Add_Options(*dialog.h_align_, {1, 2}, [](int i) { return Text(Align_Captions[i]); }, h);
        auto* v = Make_Frame(Text("垂直ｽｸﾛｰﾙﾊﾞｰ"), QStringLiteral("frameVScrollbar"), scroll, new QVBoxLayout);
        Add_Options(*dialog.v_align_, {3, 4}, [](int i) { return Text(Align_Captions[i]); }, v);
        // Spread counts the items present, so it has to wait until the options are in.
        Spread(h);
        Spread(v);
        // Equal stretch factors share the height between both frames. The cast is needed because
        // QLayout's own addWidget takes no stretch.
        static_cast<QVBoxLayout*>(scroll->layout())->addWidget(h, 1);
        static_cast<QVBoxLayout*>(scroll->layout())->addWidget(v, 1);
        display->layout()->addWidget(scroll);
    }

    void Show_Model() override {
        const Details_Option_Model& m = dialog_.model_;
        Show_Bar(m.Bar(Main_Bar::MarvokCoolBar), *dialog_.toolbar_paste_, *dialog_.toolbar_align_,
                 dialog_.toolbar_frame_);
        Show_Bar(m.Bar(Main_Bar::MarvokStatusBar), *dialog_.statusbar_paste_, *dialog_.statusbar_align_,
                 dialog_.statusbar_frame_);
        // The model's values are the button numbers themselves: 1 or 2 here, 3 or 4 for the
        // vertical bar.
        Show_Selection(*dialog_.h_align_, {1, 2}, m.optHScrollbarAlign());
        Show_Selection(*dialog_.v_align_, {3, 4}, m.optVScrollbarAlign());
    }

private:
    // A bar's frame: shown or hidden, and the docking frame.
    static QGroupBox* Bar_Frame(QGroupBox* display, const QString& caption, const QString& word, const QString& bar,
                                Option_Button_Array& paste, Option_Button_Array& align) {
        auto* frame = Make_Frame(caption, "frame" + word, display, new QVBoxLayout);
        // Button 0 shows the bar and button 1 hides it. Capturing bar by reference is enough, as
        // Add_Options calls the function before it returns.
        Add_Options(paste, {0, 1}, [&bar](int i) { return bar + (i == 0 ? Text("を表示する") : Text("を表示しない")); },
                    frame);
        auto* docking = Make_Frame(Text("貼り付け位置"), "frame" + word + "Paste", frame, new QVBoxLayout);
        Add_Options(align, {1, 2, 3, 4}, [](int i) { return Text(Align_Captions[i]); }, docking);
        Spread(docking);
        static_cast<QVBoxLayout*>(frame->layout())->addWidget(docking, 1);
        display->layout()->addWidget(frame);
        return docking;
    }

    static void Show_Bar(const Details_Option_Model::Bar_Choices& b, Option_Button_Array& paste,
                         Option_Button_Array& align, QGroupBox* docking) {
        Show_Selection(paste, {0, 1}, b.Paste);
        Show_Selection(align, {1, 2, 3, 4}, b.Align);
        docking->setEnabled(b.Frame_Enabled);
        // Each button has its own flag, and index 0 is skipped because no such button exists. In
        // Qt a child of a disabled frame stays disabled whatever its own flag says, so a button
        // can be used only if both the frame and its flag allow it.
        for (int i = 1; i <= 4; ++i) align.Button(i)->setEnabled(b.Align_Enabled[static_cast<std::size_t>(i)]);
    }

    Details_Option_Dialog& dialog_;
};

// ---- Tab 1: grid and colours ------------------------------------------------------------------------

class Details_Option_Dialog::Colour_Page : public Settings_Page_Widget {
public:
    // The page is laid out in three columns, left, middle and right, with the notice below them.
    // Colour_Frame enters its frames in colour_frames_ by itself; the group frames made here are
    // added by hand, so that the dialog can watch them and find them by name.
    explicit Colour_Page(Details_Option_Dialog& dialog) : dialog_(dialog) {
        const auto& rows = Colour_Key_Rows();
        auto* grid = new QGridLayout(this);

        auto* left = new QVBoxLayout;
        left->addWidget(Colour_Frame(static_cast<int>(Colour_Key::Back), this));
        auto* graph = Make_Frame(Text("ｸﾞﾗﾌ"), QStringLiteral("frame_Graph_Color"), this, new QVBoxLayout);
        graph->setToolTip(Text("ｸﾞﾗﾌの表示方法を設定"));
        dialog.combo_graph_ = new QComboBox(graph);
        dialog.combo_graph_->setObjectName(QStringLiteral("combo_Graph"));
        dialog.combo_graph_->setToolTip(Text("ｸﾞﾗﾌの表示方法を選択"));
        // The item order gives the list index that is passed to the model, so the table must keep
        // to the model's numbering.
        for (const char* item : Graph_Display_Items) dialog.combo_graph_->addItem(Text(item));
        graph->layout()->addWidget(dialog.combo_graph_);
        for (Colour_Key k : {Colour_Key::Graph10, Colour_Key::Graph5, Colour_Key::Graph1})
            graph->layout()->addWidget(Colour_Frame(static_cast<int>(k), graph));
        dialog.colour_frames_.push_back(graph);
        left->addWidget(graph);
        left->addWidget(Colour_Frame(static_cast<int>(Colour_Key::Origin), this));
        left->addStretch(1);

        auto* middle = new QVBoxLayout;
        auto* draw = Make_Frame(Text("描画線色"), QStringLiteral("frame_Draw_Color"), this, new QVBoxLayout);
        draw->setToolTip(Text("描画線の色を設定"));
        for (Colour_Key k : {Colour_Key::NoOperation, Colour_Key::Operation, Colour_Key::Selected})
            draw->layout()->addWidget(Colour_Frame(static_cast<int>(k), draw));
        dialog.colour_frames_.push_back(draw);
        middle->addWidget(draw);
        auto* assist = Make_Frame(Text("中心線/補助線色"), QStringLiteral("frame_Assist_Center_Color"), this,
                                  new QVBoxLayout);
        assist->setToolTip(Text("中心線/補助線の色を設定"));
        for (Colour_Key k : {Colour_Key::Center, Colour_Key::Assist})
            assist->layout()->addWidget(Colour_Frame(static_cast<int>(k), assist));
        dialog.colour_frames_.push_back(assist);
        middle->addWidget(assist);
        middle->addStretch(1);

        // The surface must have its size by now; the dialog sets it before it creates the pages.
        dialog.picture_ = new Sample_Picture(dialog.sample_, dialog.model_, this);
        auto* right = new QVBoxLayout;
        right->addWidget(dialog.picture_);
        right->addStretch(1);

        auto* notice = Make_Frame(QString(), QStringLiteral("frame_Color_Notice"), this, new QVBoxLayout);
        for (const char* line : {"線の色は全ての設定値のXORで表示されます。",
                                 "したがって、RGBで設定したものと実際の表示色は異なります。",
                                 "同じ描画線色の設定でも、背景の色によって実際の表示色は異なります。"})
            notice->layout()->addWidget(new QLabel(Text(line), notice));
        dialog.colour_frames_.push_back(notice);

        grid->addLayout(left, 0, 0);
        grid->addLayout(middle, 0, 1);
        grid->addLayout(right, 0, 2);
        // Row 1, column 0, one row high and three columns wide: the notice runs under all three
        // columns.
        grid->addWidget(notice, 1, 0, 1, 3);
        (void)rows;

        // activated is emitted for a user's choice and not for setCurrentIndex. It also comes when
        // the same entry is chosen again.
        connect(dialog.combo_graph_, QOverload<int>::of(&QComboBox::activated), this, [&dialog](int index) {
            dialog.model_.Set_combo_Graph_ListIndex(index);
            dialog.Show_Model();
        });
    }

    void Show_Model() override {
        const Details_Option_Model& m = dialog_.model_;
        {
            const QSignalBlocker blocker(dialog_.combo_graph_);
            dialog_.combo_graph_->setCurrentIndex(m.combo_Graph_ListIndex());
        }
        for (int k = 0; k < Colour_Key_Count; ++k)
            for (int c = 0; c < Colour_Component_Count; ++c) {
                const auto key = static_cast<Colour_Key>(k);
                const auto component = static_cast<Colour_Component>(c);
                QScrollBar* bar = dialog_.Scroll(key, component);
                // Without the blocker setValue would emit valueChanged, whose handler writes to
                // the model and calls Show_Model again in the middle of this loop. The blocker is
                // made anew for each bar and released at the end of the pass.
                const QSignalBlocker blocker(bar);
                bar->setValue(m.Scroll_Value(key, component));
                // The text comes from the model like the bar's value, so the two are refreshed
                // together, also when the change did not start at this bar.
                dialog_.Value_Label(key, component)->setText(QString::fromStdString(m.Value_Caption(key, component)));
            }
    }

private:
    // One colour's frame: three rows of caption, bar and value.
    QGroupBox* Colour_Frame(int k, QWidget* parent) {
        // k serves both as the position in the table and as the Colour_Key, so the rows must stand
        // in the order of the enumeration.
        const Colour_Key_Row& row = Colour_Key_Rows()[static_cast<std::size_t>(k)];
        const QString key = QString::fromUtf8(row.Key);
        auto* layout = new QGridLayout;
        layout->setVerticalSpacing(1);
        auto* frame = Make_Frame(Text(row.Caption), "frame_" + key + "_Color", parent, layout);
        const QString tip = Text(row.Tool_Tip);
        frame->setToolTip(tip);
        // Red, green and blue in the order of the component number; the green is darkened to 128.
        // The array is built once and shared by the colour frames.
        static const std::array<QColor, 3> text_colours{QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
        for (int c = 0; c < Colour_Component_Count; ++c) {
            const QString word = QString::fromUtf8(Component_Words[static_cast<std::size_t>(c)]);
            auto* caption = new QLabel(word, frame);
            caption->setObjectName("lab_" + key + "_Color_" + word);
            caption->setToolTip(tip);
            QPalette palette = caption->palette();
            palette.setColor(QPalette::WindowText, text_colours[static_cast<std::size_t>(c)]);
            caption->setPalette(palette);
            auto* bar = new QScrollBar(Qt::Horizontal, frame);
            bar->setObjectName("scroll_" + key + "_Color_" + word);
            // One colour component fits in a byte, so the bar runs from 0 to 255.
            bar->setRange(0, 255);
            bar->setMinimumWidth(Layout_Pixels(1500));
            auto* value = new QLabel(QStringLiteral("00"), frame);
            value->setObjectName("lab_" + key + "_Color_" + word + "_Value");
            value->setToolTip(tip);
            // Reserves the width of three characters, although the label starts with two, so the
            // column does not become narrower or wider as the digits change within that width.
            value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("FFF")));
            layout->addWidget(caption, c, 0);
            layout->addWidget(bar, c, 1);
            layout->addWidget(value, c, 2);
            const auto colour_key = static_cast<Colour_Key>(k);
            const auto component = static_cast<Colour_Component>(c);
            // The slot follows from key and component, so the order in which the frames are
            // created does not matter. All slots must be filled before Show_Model walks through
            // them.
            dialog_.scrolls_[Index(colour_key, component)] = bar;
            dialog_.values_[Index(colour_key, component)] = value;
            // Every value the bar takes, a drag's included, goes to the model.
            connect(bar, &QScrollBar::valueChanged, this, [this, colour_key, component](int v) {
                // Key and component are captured by value because the loop variables are gone when
                // the bar moves. The refresh that follows sets this bar under a blocker, so it
                // does not lead back here.
                dialog_.model_.Set_Scroll_Value(colour_key, component, v);
                dialog_.Show_Model();
            });
        }
        dialog_.colour_frames_.push_back(frame);
        return frame;
    }

    Details_Option_Dialog& dialog_;
};

// ---- Tab 2: trace -----------------------------------------------------------------------------------

class Details_Option_Dialog::Trace_Page : public Settings_Page_Widget {
public:
    explicit Trace_Page(Details_Option_Dialog& dialog) : dialog_(dialog) {
        auto* outer = new QVBoxLayout(this);
        auto* trace = Make_Frame(QString(), QStringLiteral("frameTrace"), this, new QVBoxLayout);
        outer->addWidget(trace);
        // The three option groups of this page offer the same two choices and share this function.
        const auto captions = [](int i) { return Text(Trace_Captions[static_cast<std::size_t>(i)]); };
        auto* play = Make_Frame(Text("ﾄﾚｰｽ"), QStringLiteral("frameTracePlay"), trace, new QVBoxLayout);
        Add_Options(*dialog.trace_group_, {0, 1}, captions, play);
        trace->layout()->addWidget(play);

        auto* speed = Make_Frame(Text("ﾄﾚｰｽ速度"), QStringLiteral("frameTraceSpeed"), trace, new QHBoxLayout);
        dialog.slider_ = new QSlider(Qt::Horizontal, speed);
        dialog.slider_->setObjectName(QStringLiteral("sliderTraceSpeed"));
        // The label to the left of the slider says fast and the one to the right slow, so the
        // lower values stand for the faster trace.
        dialog.slider_->setRange(Trace_Speed_Min, Trace_Speed_Max);
        dialog.slider_->setSingleStep(1);
        // A page step covers two and a half tick marks, 250 against 100, while the arrow keys move
        // by 1 for fine setting.
        dialog.slider_->setPageStep(250);
        dialog.slider_->setTickInterval(100);
        dialog.slider_->setTickPosition(QSlider::TicksBelow);
        speed->layout()->addWidget(new QLabel(Text("速い"), speed));
        speed->layout()->addWidget(dialog.slider_);
        speed->layout()->addWidget(new QLabel(Text("遅い"), speed));
        trace->layout()->addWidget(speed);
        // Reacts to each new value, whether from a drag, a key or a click on the groove, so the
        // model follows while the slider is still moving.
        connect(dialog.slider_, &QSlider::valueChanged, this, [&dialog](int v) {
            dialog.model_.Set_sliderTraceSpeed(v);
            dialog.Show_Model();
        });

        auto* back = Make_Frame(Text("1つ戻す"), QStringLiteral("frameTraceBack"), trace, new QVBoxLayout);
        Add_Options(*dialog.trace_back_, {0, 1}, captions, back);
        trace->layout()->addWidget(back);
        auto* ahead = Make_Frame(Text("1つ進める"), QStringLiteral("frameTraceAhead"), trace, new QVBoxLayout);
        Add_Options(*dialog.trace_ahead_, {0, 1}, captions, ahead);
        trace->layout()->addWidget(ahead);
        // The four frames are in place by now and get five stretches around them.
        Spread(trace);
    }

    void Show_Model() override {
        const Details_Option_Model& m = dialog_.model_;
        Show_Selection(*dialog_.trace_group_, {0, 1}, m.optTraceGroup());
        Show_Selection(*dialog_.trace_back_, {0, 1}, m.optTraceBackGroup());
        Show_Selection(*dialog_.trace_ahead_, {0, 1}, m.optTraceAheadGroup());
        // setValue would otherwise send the model's own value back to it as a user's change.
        const QSignalBlocker blocker(dialog_.slider_);
        dialog_.slider_->setValue(m.sliderTraceSpeed());
    }

private:
    Details_Option_Dialog& dialog_;
};

// ---- Tab 3: shortcut keys ------------------------------------------------------------------------------

class Details_Option_Dialog::Keys_Page : public Settings_Page_Widget {
public:
    explicit Keys_Page(Details_Option_Dialog& dialog) : dialog_(dialog) {
        auto* outer = new QVBoxLayout(this);
        auto* keys = Make_Frame(Text("ｼｮｰﾄｶｯﾄｷｰ (Ctrl+ｷｰ)"), QStringLiteral("frameShortCutKey"), this, new QHBoxLayout);
        outer->addWidget(keys);
        outer->addStretch(1);
        // Groups in three columns: focus to selection, edits to trace, operations.
        const std::array<int, 8> column_of{0, 0, 0, 0, 1, 1, 2, 1};
        std::array<QVBoxLayout*, 3> columns{};
        for (auto*& c : columns) {
            c = new QVBoxLayout;
            static_cast<QHBoxLayout*>(keys->layout())->addLayout(c);
        }
        // index numbers the keys through all groups and is not reset, unlike row, which starts
        // again in each frame. The model uses the same number, so groups and keys must stay in its
        // order.
        int index = 0;
        int g = 0;
        for (const Shortcut_Key_Group& group : Shortcut_Key_Groups()) {
            const QString table = QString::fromUtf8(group.Table);
            auto* layout = new QGridLayout;
            auto* frame = Make_Frame(Text(group.Caption), "frame" + table, keys, layout);
            frame->setToolTip(Text(group.Tool_Tip));
            int row = 0;
            for (const Shortcut_Key_Row& key : group.Keys) {
                auto* label = new QLabel(Text(key.Label), frame);
                // mid(3) drops the first three characters of the table name. The rows of one group
                // therefore share their object names, and a single box is reached through its
                // index in key_combos_.
                label->setObjectName("lab" + table.mid(3));
                auto* combo = new QComboBox(frame);
                combo->setObjectName("combo" + table.mid(3));
                combo->setToolTip(Text("Ctrlと組合せるｷｰ"));
                // The blank entry takes position 0, so A is at position 1 and Z at 26.
                // Set_Key_Position and Key_Position count in this way.
                combo->addItem(QString());
                for (char letter = 'A'; letter <= 'Z'; ++letter) combo->addItem(QString(QChar(letter)));
                layout->addWidget(label, row, 0);
                layout->addWidget(combo, row, 1);
                ++row;
                dialog.key_combos_[static_cast<std::size_t>(index)] = combo;
                // index is copied into the handler at this point. A reference would refer to a
                // local variable that no longer exists when the user picks a key.
                connect(combo, QOverload<int>::of(&QComboBox::activated), this, [&dialog, index](int position) {
                    dialog.model_.Set_Key_Position(index, position);
                    dialog.Show_Model();
                });
                ++index;
            }
            columns[static_cast<std::size_t>(column_of[static_cast<std::size_t>(g++)])]->addWidget(frame);
        }
        // The stretch at the foot of each column pushes its groups to the top, as the columns hold
        // different numbers of rows.
        for (auto* c : columns) c->addStretch(1);
    }

    void Show_Model() override {
        // All boxes are set again, not only the one just changed, so the page shows whatever the
        // model holds after the edit.
        for (int i = 0; i < Shortcut_Key_Count; ++i) {
            QComboBox* combo = dialog_.Key_Combo(i);
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(dialog_.model_.Key_Position(i));
        }
    }

private:
    Details_Option_Dialog& dialog_;
};

// ---- The dialog --------------------------------------------------------------------------------------------

Details_Option_Dialog::Details_Option_Dialog(Definition& d, Services& s, Details_Option_Model& model,
                                             QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window),
      model_(model),
      hider_(new Tool_Tip_Hider(model, this)),
      toolbar_paste_(new Option_Button_Array(this)),
      toolbar_align_(new Option_Button_Array(this)),
      statusbar_paste_(new Option_Button_Array(this)),
      statusbar_align_(new Option_Button_Array(this)),
      h_align_(new Option_Button_Array(this)),
      v_align_(new Option_Button_Array(this)),
      trace_group_(new Option_Button_Array(this)),
      trace_back_(new Option_Button_Array(this)),
      trace_ahead_(new Option_Button_Array(this)) {
    setObjectName(QStringLiteral("Details_Option"));
    cmdOK()->setToolTip(QStringLiteral("設定を適応"));
    cmdFixed()->setToolTip(QStringLiteral("現在のﾀﾌﾞの設定を規定値にする"));
    // The surface gets its size before the model receives it and before the colour page puts the
    // picture over it.
    sample_.Resize_twip(Sample_Width_twip, Sample_Height_twip, 0xFFFFFF);
    model_.Set_Sample_Surface(&sample_);

    QTabWidget* tabs = Make_Tabs(0, 0, 0, 0);
    tabs->setObjectName(QStringLiteral("tabDetails"));
    std::array<Settings_Page_Widget*, 4> pages{new Display_Page(*this), new Colour_Page(*this), new Trace_Page(*this),
                                               new Keys_Page(*this)};
    // Pages and captions are matched by position, and the order of the calls gives the order of
    // the tabs.
    for (std::size_t t = 0; t < pages.size(); ++t) Add_Tab(pages[t], Text(Tab_Captions[t]));

    // A button's index goes to the model unchanged, so the numbers given to Add_Options must be
    // the values the model understands.
    Connect(toolbar_paste_, [this](int i) { model_.Select_Paste(Main_Bar::MarvokCoolBar, i); });
    Connect(toolbar_align_, [this](int i) { model_.Select_Align(Main_Bar::MarvokCoolBar, i); });
    Connect(statusbar_paste_, [this](int i) { model_.Select_Paste(Main_Bar::MarvokStatusBar, i); });
    Connect(statusbar_align_, [this](int i) { model_.Select_Align(Main_Bar::MarvokStatusBar, i); });
    Connect(h_align_, [this](int i) { model_.Select_optHScrollbarAlign(i); });
    Connect(v_align_, [this](int i) { model_.Select_optVScrollbarAlign(i); });
    Connect(trace_group_, [this](int i) { model_.Select_optTraceGroup(i); });
    Connect(trace_back_, [this](int i) { model_.Select_optTraceBackGroup(i); });
    Connect(trace_ahead_, [this](int i) { model_.Select_optTraceAheadGroup(i); });

    // The tool tip goes when the pointer is on the dialog, on the tab (its
    // strip and its pages) or on a colour frame.
    hider_->Watch(this);
    hider_->Watch(tabs);
    hider_->Watch(tabs->tabBar());
    // QTabWidget keeps its pages in an inner stacked widget, which has to be watched separately
    // because it covers the area behind them. The test skips it if no such child is found.
    if (auto* stack = tabs->findChild<QStackedWidget*>()) hider_->Watch(stack);
    for (Settings_Page_Widget* page : pages) hider_->Watch(page);
    // The list is complete only after the colour page has been built, so this loop must stay below
    // the creation of the pages.
    for (QGroupBox* frame : colour_frames_) hider_->Watch(frame);

    auto* layout = new QVBoxLayout(this);
    // The window keeps the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs);
    layout->addLayout(Button_Row());
}

void Details_Option_Dialog::Connect(Option_Button_Array* array, std::function<void(int)> select) {
    // select is copied into the handler, since the parameter ends with this call. The model is
    // changed first and the window refreshed afterwards, so choices that depend on the new value
    // are shown correctly at once.
    connect(array, &Option_Button_Array::Clicked, this, [this, select](int index) {
        select(index);
        Show_Model();
    });
}

QGroupBox* Details_Option_Dialog::Colour_Frame(const char* name) const {
    // Compares the object names given at creation, such as "frame_Graph_Color", and stops at the
    // first match. An unknown name gives nullptr, which the caller has to expect.
    for (QGroupBox* frame : colour_frames_)
        if (frame->objectName() == QLatin1String(name)) return frame;
    return nullptr;
}

}  // namespace marvok
