/*
 * Builds the NC output details window out of page widgets and keeps them in step with one model.
 * Each page creates its controls in its constructor and leaves pointers to them in the dialog's
 * members, partly through the dialog's own Make_Check, Make_Box and Explanation. User edits travel
 * from a control's signal into the model at once, and each page's Show_Model carries the values
 * back. The pointer arrays start out null, so a page must be constructed before anything shows it
 * or focuses one of its controls.
 */
#include "options/ui/nc_details_option_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "common/ui/focus_helpers.h"

namespace marvok {

namespace {

// Twips, at 15 to the pixel: 9765 by 7140 gives an inner size of 651 by 476 pixels.
constexpr int Client_Width = 9765, Client_Height = 7140;
// The width of a page's own text, in twips.
constexpr int Page_Text_Width = 9195;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Callers that leave out the third argument enable the box again, so a box that can be greyed must
// pass its state on every showing. The blocker keeps the program's own change from reaching slots
// as if it were news.
void Show_Check(QCheckBox* box, bool ticked, bool enabled = true) {
    const QSignalBlocker blocker(box);
    box->setChecked(ticked);
    box->setEnabled(enabled);
}

// Shows the text in a one-line box, keeping the cursor where it was.
void Show_Line(QLineEdit* box, const std::string& text) {
    const QString shown = Q(text);
    // After typing, the model usually holds just what the box shows. Returning here leaves the
    // selection and the undo history alone, which setText would reset.
    if (box->text() == shown) return;
    const QSignalBlocker blocker(box);
    const int cursor = box->cursorPosition();
    box->setText(shown);
    // setText moves the cursor to the end, so the old position is put back, cut to the new length.
    // With the cursor at 5 and a new text of two characters, it lands at 2.
    box->setCursorPosition(std::min<int>(cursor, static_cast<int>(shown.size())));
}

// The style of the tab bar: the application's, with less room beside each
// caption.
class Compact_Tab_Style : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // Style metrics are in pixels, not in the twips used for placing controls. Only this
        // metric is replaced; the others fall through to the base style, so the tabs otherwise
        // keep the application's look.
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QGroupBox* Frame(const char* name, const char* caption, QWidget* parent) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromUtf8(name));
    return frame;
}

}  // namespace

// ---- Tab 0: start and end blocks --------------------------------------------------------

class NC_Details_Option_Dialog::Start_End_Page : public Settings_Page_Widget {
public:
    // Block returns the edit box it made, and the dialog keeps it for Show_Model, Focus_Control
    // and the public accessors. The frames are 4455 wide, so the first ends at 4575 and the second
    // starts 165 twips further on, at 4740.
    explicit Start_End_Page(NC_Details_Option_Dialog& dialog) : dialog_(dialog) {
        Frame_Dialog::Place(dialog.Explanation(Model::Start_End_Tab, this), 120, 90, Page_Text_Width, 780);
        dialog.process_start_ =
            Block(Model::txtProcessStart, "frameProcessStart", Model::Process_Start_Position, 120,
                  Model::labProcessStart(), Model::checkReadProcessStartCommand_from_mk3file);
        dialog.process_end_ = Block(Model::txtProcessEnd, "frameProcessEnd", Model::Process_End_Position, 4740,
                                    Model::labProcessEnd(), Model::checkReadProcessEndCommand_from_mk3file);
    }

    void Show_Model() override {
        const Model& m = dialog_.model_;
        // Runs over the model's row numbers from the first to the last row named here. Each row in
        // between needs a box made by Block, because Check returns a null pointer for a row never
        // made.
        for (int row = Model::checkReadProcessStartCommand_from_mk3file;
             row <= Model::checkWriteProcessEndCommand_at_ncfile; ++row)
            Show_Check(dialog_.Check(row), m.Check(row));
        Show_Block(dialog_.process_start_, m.Text(Model::txtProcessStart));
        Show_Block(dialog_.process_end_, m.Text(Model::txtProcessEnd));
    }

    // Control numbers are the model's text indexes. A number that belongs to neither block is
    // ignored.
    void Focus_Control(int control) override {
        if (control == Model::txtProcessStart) Focus_Faulty_Box(dialog_.process_start_);
        else if (control == Model::txtProcessEnd) Focus_Faulty_Box(dialog_.process_end_);
    }

private:
    // A frame: the block's box, its example beside it, its three check boxes
    // below.
    QPlainTextEdit* Block(int box_index, const char* frame_name, const char* caption, int left,
                          const std::string& example, int first_check) {
        QGroupBox* frame = Frame(frame_name, caption, this);
        Frame_Dialog::Place(frame, left, 960, 4455, 4860);
        auto* box = new QPlainTextEdit(frame);
        box->setObjectName(box_index == Model::txtProcessStart ? QStringLiteral("txtProcessStart")
                                                               : QStringLiteral("txtProcessEnd"));
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Without this, Tab would put a tab character into the block instead of moving on to the
        // next control.
        box->setTabChangesFocus(true);
        Frame_Dialog::Place(box, 120, 300, 2520, 3360);
        QLabel* label = Text_Label(example, frame);
        label->setObjectName(box_index == Model::txtProcessStart ? QStringLiteral("labProcessStart")
                                                                 : QStringLiteral("labProcessEnd"));
        Frame_Dialog::Place(label, 2760, 300, 1620, 2160);
        // The three rows are consecutive from first_check. Their tops are 3780, 4110 and 4440, so
        // the last one ends at 4740, inside the frame's height of 4860.
        for (int k = 0; k < 3; ++k)
            Frame_Dialog::Place(dialog_.Make_Check(first_check + k, frame), 120, 3780 + 330 * k, 4260, 300);
        // QPlainTextEdit has no signal for user edits alone: textChanged also fires when the
        // program sets the text. Show_Block therefore has to block signals, or showing the model
        // would write back into it. The text is converted to the model's line breaks before it is
        // stored.
        connect(box, &QPlainTextEdit::textChanged, this, [this, box, box_index] {
            dialog_.model_.Set_Text(box_index, Multi_Line_Memory_Text(box->toPlainText().toStdString()));
        });
        return box;
    }

    static void Show_Block(QPlainTextEdit* box, const std::string& memory_text) {
        // The comparison is made in the box's form, with LF breaks. Comparing the memory text
        // itself would find a difference in any text of several lines, and setPlainText would then
        // send the cursor to the start and clear the undo history after each keystroke that is
        // followed by a showing.
        const QString shown = Q(Multi_Line_Box_Text(memory_text));
        if (box->toPlainText() == shown) return;
        const QSignalBlocker blocker(box);
        box->setPlainText(shown);
    }

    NC_Details_Option_Dialog& dialog_;
};

// ---- Tab 1: beam codes --------------------------------------------------------------------

class NC_Details_Option_Dialog::Beam_Page : public Settings_Page_Widget {
public:
    // The controls are made in a different order from the model's row numbers. That does no harm,
    // since Make_Check and Make_Box file each one under its own index and Show_Model looks them up
    // there.
    explicit Beam_Page(NC_Details_Option_Dialog& dialog) : dialog_(dialog) {
        Frame_Dialog::Place(dialog.Explanation(Model::Beam_Tab, this), 120, 60, Page_Text_Width, 3960);
        Frame_Dialog::Place(dialog.Make_Check(Model::checkUseGCordAndSubProgramNoWithBeamOnOff, this), 120, 4050,
                            Page_Text_Width, 300);
        Codes("frameMetal", "金属加工", 120, Model::txtMetalBeamOn, "txtMetalBeamOn", "txtMetalBeamOff");
        Codes("framePlastic", "ﾌﾟﾗｽﾁｯｸ加工", 4740, Model::txtPlasticBeamOn, "txtPlasticBeamOn",
              "txtPlasticBeamOff");
        Frame_Dialog::Place(dialog.Make_Check(Model::checkReadBeamOnOffCommand_from_mk3file, this), 120, 5430,
                            Page_Text_Width, 300);
        Frame_Dialog::Place(dialog.Make_Check(Model::checkWriteBeamOnOffCommand_at_mk3file, this), 120, 5730,
                            Page_Text_Width, 300);
    }

    void Show_Model() override {
        const Model& m = dialog_.model_;
        for (int row = Model::checkReadBeamOnOffCommand_from_mk3file;
             row <= Model::checkUseGCordAndSubProgramNoWithBeamOnOff; ++row)
            Show_Check(dialog_.Check(row), m.Check(row));
        // One run over both materials: it relies on the four text indexes following each other, on
        // before off and metal before plastic. Codes depends on the same order when it adds 1 to
        // reach the beam-off box.
        for (int box = Model::txtMetalBeamOn; box <= Model::txtPlasticBeamOff; ++box)
            Show_Line(dialog_.Text_Box(box), m.Text(box));
    }

    void Focus_Control(int control) override {
        // The same consecutive indexes serve as a range test here, so a new text index placed
        // between these two would also be taken for a box of this page.
        if (control >= Model::txtMetalBeamOn && control <= Model::txtPlasticBeamOff)
            Focus_Faulty_Box(dialog_.Text_Box(control));
    }

private:
    // A material's frame: its beam-on and beam-off code, each with its label.
    void Codes(const char* frame_name, const char* caption, int left, int first_box, const char* on_name,
               const char* off_name) {
        QGroupBox* frame = Frame(frame_name, caption, this);
        Frame_Dialog::Place(frame, left, 4380, 4455, 1020);
        const char* labels[2] = {Model::Beam_On_Position, Model::Beam_Off_Position};
        const char* names[2] = {on_name, off_name};
        // Index 0 is beam-on and 1 is beam-off. The second line stands 345 twips lower, with its
        // box at 615 and ending at 915 in a frame 1020 high. Boxes start 30 twips above their
        // labels because they are taller.
        for (int k = 0; k < 2; ++k) {
            auto* label = new QLabel(QString::fromUtf8(labels[k]), frame);
            Frame_Dialog::Place(label, 120, 300 + 345 * k, 3060, 255);
            // The empty tool tip tells Make_Box to set none.
            Frame_Dialog::Place(dialog_.Make_Box(first_box + k, names[k], "", frame), 3240, 270 + 345 * k, 1095, 300);
        }
    }

    NC_Details_Option_Dialog& dialog_;
};

// ---- Tab 2: numbering and the special words -------------------------------------------

class NC_Details_Option_Dialog::Sequence_Page : public Settings_Page_Widget {
public:
    explicit Sequence_Page(NC_Details_Option_Dialog& dialog) : dialog_(dialog) {
        Frame_Dialog::Place(dialog.Explanation(Model::Sequence_Tab, this), 120, 90, Page_Text_Width, 1500);

        QGroupBox* numbering = Frame("frameSequenceNo", "ｼｰｹﾝｽ番号", this);
        Frame_Dialog::Place(numbering, 120, 1740, Page_Text_Width, 1200);
        dialog.write_sequence_no_ = new QCheckBox(QStringLiteral("ｼｰｹﾝｽ番号付きのNCﾃﾞｰﾀを作成する。"), numbering);
        dialog.write_sequence_no_->setObjectName(QStringLiteral("checkWriteSequenceNo"));
        Frame_Dialog::Place(dialog.write_sequence_no_, 120, 300, 6000, 300);
        auto* word_label = new QLabel(QStringLiteral("ｼｰｹﾝｽ番号のﾜｰﾄﾞのｱﾄﾞﾚｽ"), numbering);
        Frame_Dialog::Place(word_label, 360, 750, 2160, 255);
        Frame_Dialog::Place(dialog.Make_Box(Model::txtSequenceNoWord, "txtSequenceNoWord",
                                            "NCﾃﾞｰﾀのｼｰｹﾝｽ番号のﾜｰﾄﾞ(1文字)", numbering),
                            2580, 720, 540, 300);
        // Both bracket labels are kept in the dialog because Show_Model greys them together with
        // the digit count they enclose.
        dialog.place_labels_[0] = new QLabel(QStringLiteral("(桁数"), numbering);
        dialog.place_labels_[0]->setObjectName(QStringLiteral("labSequenceNoPlace1"));
        Frame_Dialog::Place(dialog.place_labels_[0], 3300, 750, 540, 255);
        // The digit count is edited in this control and not in one from Make_Box, so its slot in
        // boxes_ stays null. Reach its line edit through up_down_, not through Text_Box of the
        // dialog.
        dialog.up_down_ = new Up_Down_Box(numbering);
        dialog.up_down_->setObjectName(QStringLiteral("UpDownSequenceNoPlace"));
        dialog.up_down_->Text_Box()->setObjectName(QStringLiteral("txtSequenceNoPlace"));
        Frame_Dialog::Place(dialog.up_down_, 3870, 720, 780, 300);
        dialog.place_labels_[1] = new QLabel(QStringLiteral(")"), numbering);
        dialog.place_labels_[1]->setObjectName(QStringLiteral("labSequenceNoPlace2"));
        Frame_Dialog::Place(dialog.place_labels_[1], 4710, 750, 180, 255);

        QGroupBox* special = Frame("frameSpecialCode", "特定ｺｰﾄﾞ", this);
        Frame_Dialog::Place(special, 120, 3060, Page_Text_Width, 1200);
        auto* reference_label = new QLabel(QStringLiteral("ﾘﾌｧﾚﾝｽﾌﾞﾛｯｸ"), special);
        Frame_Dialog::Place(reference_label, 360, 330, 1560, 255);
        Frame_Dialog::Place(dialog.Make_Box(Model::txtReferenceBlockWord, "txtReferenceBlockWord",
                                            "NCﾃﾞｰﾀのﾘﾌｧﾚﾝｽﾌﾞﾛｯｸのﾜｰﾄﾞ(1文字)", special),
                            1980, 300, 540, 300);
        dialog.add_to_reference_ =
            new QCheckBox(QStringLiteral("NCﾃﾞｰﾀ･ﾌｧｲﾙの作成時に、ﾘﾌｧﾚﾝｽﾌﾞﾛｯｸにもｼｰｹﾝｽ番号を付ける。"), special);
        dialog.add_to_reference_->setObjectName(QStringLiteral("checkAddSequenceNoToReferenceBlock"));
        Frame_Dialog::Place(dialog.add_to_reference_, 2760, 300, 6300, 300);
        auto* delete_label = new QLabel(QStringLiteral("ﾌﾞﾛｯｸﾃﾞﾘｰﾄ (*)"), special);
        Frame_Dialog::Place(delete_label, 360, 750, 1560, 255);
        Frame_Dialog::Place(dialog.Make_Box(Model::txtBlockDeleteWord, "txtBlockDeleteWord",
                                            "NCﾃﾞｰﾀのﾌﾞﾛｯｸﾃﾞﾘｰﾄのﾜｰﾄﾞ(1文字)", special),
                            1980, 720, 540, 300);
        dialog.add_to_block_delete_ =
            new QCheckBox(QStringLiteral("NCﾃﾞｰﾀ･ﾌｧｲﾙの作成時に、ﾌﾞﾛｯｸﾃﾞﾘｰﾄにもｼｰｹﾝｽ番号を付ける。"), special);
        dialog.add_to_block_delete_->setObjectName(QStringLiteral("checkAddSequenceNoToBlockDelete"));
        Frame_Dialog::Place(dialog.add_to_block_delete_, 2760, 720, 6300, 300);

        auto* note = new QLabel(QString::fromUtf8(Model::labSequenceNoNonimplement), this);
        note->setObjectName(QStringLiteral("labSequenceNoNonimplement"));
        Frame_Dialog::Place(note, 120, 4380, Page_Text_Width, 255);

        // The lambdas below capture this reference by reference, which binds them to the dialog's
        // model and not to a local that ends with the constructor. The model has to outlive the
        // dialog.
        Model& m = dialog.model_;
        // The whole dialog is shown again after this click, so that enabled states read from the
        // model are brought up to date at once. The two check boxes that follow only store their
        // value.
        connect(dialog.write_sequence_no_, &QCheckBox::clicked, this, [this, &m](bool ticked) {
            m.Set_checkWriteSequenceNo(ticked);
            dialog_.Show_Model();
        });
        connect(dialog.add_to_reference_, &QCheckBox::clicked, this,
                [&m](bool ticked) { m.Set_checkAddSequenceNoToReferenceBlock(ticked); });
        connect(dialog.add_to_block_delete_, &QCheckBox::clicked, this,
                [&m](bool ticked) { m.Set_checkAddSequenceNoToBlockDelete(ticked); });
        // Typed text goes to the model as it stands, without a new showing. The arrows work the
        // other way round: the model works out the new count, and the box gets it only through the
        // Show_Model call after it.
        connect(dialog.up_down_, &Up_Down_Box::Text_Edited, this,
                [&m](const QString& text) { m.Set_Text(Model::txtSequenceNoPlace, text.toStdString()); });
        connect(dialog.up_down_, &Up_Down_Box::Up_Clicked, this, [this, &m] {
            m.UpDownSequenceNoPlace_UpClick();
            dialog_.Show_Model();
        });
        connect(dialog.up_down_, &Up_Down_Box::Down_Clicked, this, [this, &m] {
            m.UpDownSequenceNoPlace_DownClick();
            dialog_.Show_Model();
        });
    }

    void Show_Model() override {
        const Model& m = dialog_.model_;
        Show_Line(dialog_.Text_Box(Model::txtSequenceNoWord), m.Text(Model::txtSequenceNoWord));
        Show_Check(dialog_.write_sequence_no_, m.checkWriteSequenceNo());
        dialog_.up_down_->Show_Text(Q(m.Text(Model::txtSequenceNoPlace)));
        // One answer from the model governs the text box, the arrows and both labels, so the group
        // is greyed or enabled as a whole.
        const bool place = m.Sequence_No_Place_Enabled();
        dialog_.up_down_->Text_Box()->setEnabled(place);
        dialog_.up_down_->Set_Arrows_Enabled(place);
        for (QLabel* label : dialog_.place_labels_) label->setEnabled(place);
        Show_Line(dialog_.Text_Box(Model::txtReferenceBlockWord), m.Text(Model::txtReferenceBlockWord));
        Show_Line(dialog_.Text_Box(Model::txtBlockDeleteWord), m.Text(Model::txtBlockDeleteWord));
        // Both boxes share one enabled state, while their ticks are still shown from the model
        // when they are greyed.
        Show_Check(dialog_.add_to_reference_, m.checkAddSequenceNoToReferenceBlock(), m.Add_Sequence_No_Enabled());
        Show_Check(dialog_.add_to_block_delete_, m.checkAddSequenceNoToBlockDelete(), m.Add_Sequence_No_Enabled());
    }

    void Focus_Control(int control) override {
        // The digit count is the one control of this page that can be sent the focus. Its text is
        // then selected, so that the next key typed replaces it.
        if (control != Model::txtSequenceNoPlace) return;
        Focus_Faulty_Box(dialog_.up_down_->Text_Box());
        dialog_.up_down_->Text_Box()->selectAll();
    }

private:
    NC_Details_Option_Dialog& dialog_;
};

// ---- Tabs 3 to 7: a code page ---------------------------------------------------------------

class NC_Details_Option_Dialog::Code_Page : public Settings_Page_Widget {
    // The frame's title stands above its line here, not on it: the rows move
    // down by this many twips so the first one clears the line.
    static constexpr int Code_Row_Drop = 120;

public:
    // The page is described by a catalogue entry, found by counting from the first code tab: tab 3
    // takes entry 0 and tab 7 entry 4. The member is a reference, so the entry is not copied.
    Code_Page(NC_Details_Option_Dialog& dialog, int tab) : dialog_(dialog), range_(Code_Table_Pages[Page_Of(tab)]) {
        const bool g = range_.Table == Code_Table_Kind::G;
        const QString letter = g ? QStringLiteral("G") : QStringLiteral("M");
        const QString frame_caption = letter + QStringLiteral("ｺｰﾄﾞの設定");
        const QString box_tip = letter + QStringLiteral("ｺｰﾄﾞ(") + letter + QStringLiteral("も記入)");
        QGroupBox* frames[2];
        for (int f = 0; f < 2; ++f) {
            frames[f] = new QGroupBox(frame_caption, this);
            frames[f]->setObjectName(QStringLiteral("frame%1Cord%2_%3").arg(letter).arg(tab).arg(f));
            Frame_Dialog::Place(frames[f], f == 0 ? 120 : 4560, 120, 4335, 4215 + Code_Row_Drop);
        }
        // The index counts through the whole G or M table, not through the page, and it is also
        // the index of the label and box arrays and of the model's setters.
        for (int i = range_.First; i <= range_.Last; ++i) {
            const bool left = i <= range_.Left_Last;
            // Rows start again at 0 in the right-hand frame. If a page ran from 0 with its left
            // column ending at 10, index 13 would be row 13 - 11 = 2 on the right, with its label
            // at 120 + 255 + 720 = 1095.
            const int row = i - (left ? range_.First : range_.Left_Last + 1);
            QWidget* frame = frames[left ? 0 : 1];
            const Code_Table_Entry& entry = g ? Default_GCord_Table[static_cast<std::size_t>(i)]
                                              : Default_MCord_Table[static_cast<std::size_t>(i)];
            auto* label = new QLabel(QString::fromUtf8(entry.Caption), frame);
            label->setObjectName(QStringLiteral("lab%1CordSetting%2").arg(letter).arg(i));
            label->setToolTip(QStringLiteral("機能"));
            Frame_Dialog::Place(label, 120, Code_Row_Drop + 255 + 360 * row, 3330, 255);
            auto* box = new QLineEdit(frame);
            box->setObjectName(QStringLiteral("txt%1CordSetting%2").arg(letter).arg(i));
            box->setToolTip(box_tip);
            // A frame is 4335 high, which holds eleven rows: the box of row 10 starts at 3960 and
            // ends at 4245, while a row 11 would end at 4605. A longer column in the catalogue
            // needs a taller frame, with the texts below moved down.
            Frame_Dialog::Place(box, 3480, Code_Row_Drop + 240 + 360 * row, 735, 285);
            (g ? dialog.g_labels_.data() : dialog.m_labels_.data())[i] = label;
            (g ? dialog.g_boxes_.data() : dialog.m_boxes_.data())[i] = box;
            // The table kind and index are captured by value because the loop variable changes and
            // then ends, whereas the model is captured by reference.
            connect(box, &QLineEdit::textEdited, this, [&m = dialog.model_, g, i](const QString& text) {
                if (g) m.Set_txtGCordSetting(i, text.toStdString());
                else m.Set_txtMCordSetting(i, text.toStdString());
            });
        }
        Frame_Dialog::Place(dialog.Explanation(tab, this), 120, 4440 + Code_Row_Drop, Page_Text_Width, 960);
        QLabel* note = Text_Label(Code_Table_Mark_Note, this);
        // The name holds the letter but no tab number, so pages of the same table share it. A
        // search by object name should start from the page wanted.
        note->setObjectName(g ? QStringLiteral("labGCordNonimplement") : QStringLiteral("labMCordNonimplement"));
        Frame_Dialog::Place(note, 120, 5460 + Code_Row_Drop, Page_Text_Width, 450);
    }

    void Show_Model() override {
        const Model& m = dialog_.model_;
        // Only the page's own part of the table is shown, which matches the boxes its constructor
        // made.
        for (int i = range_.First; i <= range_.Last; ++i) {
            if (range_.Table == Code_Table_Kind::G) Show_Line(dialog_.txtGCordSetting(i), m.txtGCordSetting(i));
            else Show_Line(dialog_.txtMCordSetting(i), m.txtMCordSetting(i));
        }
    }

private:
    // Valid from the first code tab onwards; a smaller number would wrap round to a huge unsigned
    // index.
    static std::size_t Page_Of(int tab) { return static_cast<std::size_t>(tab - Model::First_Code_Tab); }

    NC_Details_Option_Dialog& dialog_;
    const Code_Table_Page& range_;
};

// ---- The dialog ------------------------------------------------------------------------------

NC_Details_Option_Dialog::NC_Details_Option_Dialog(Definition& d, Services& s, Model& model, QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window), model_(model) {
    Set_Client_Size(Client_Width, Client_Height);
    cmdOK()->setToolTip(QStringLiteral("設定を適応"));
    cmdFixed()->setToolTip(QStringLiteral("現在のﾀﾌﾞの設定を規定値にする"));
    QTabWidget* tabs = Make_Tabs(120, 120, 9495, 6495);
    tabs->setObjectName(QStringLiteral("tabNCDetails"));
    // Eight captions share one row: the tabs take only a small margin.
    auto* compact = new Compact_Tab_Style;
    // setStyle does not take ownership of a style, so the dialog is made its parent and deletes
    // it.
    compact->setParent(this);
    tabs->tabBar()->setStyle(compact);
    // The tab number only picks the caption. Add_Tab is given no position, so the calls below must
    // follow the model's tab order, or the numbers would no longer match the pages.
    const auto add = [this](Settings_Page_Widget* page, int tab) {
        Add_Tab(page, QString::fromUtf8(Model::Tab_Caption(tab)));
    };
    add(new Start_End_Page(*this), Model::Start_End_Tab);
    add(new Beam_Page(*this), Model::Beam_Tab);
    add(new Sequence_Page(*this), Model::Sequence_Tab);
    for (int tab = Model::First_Code_Tab; tab < Model::Tab_Count; ++tab) add(new Code_Page(*this, tab), tab);
    Place_Buttons(6000, 7320, 8640, 6720);
}

QLabel* NC_Details_Option_Dialog::Text_Label(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(Q(Multi_Line_Box_Text(text)), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel* NC_Details_Option_Dialog::Explanation(int tab, QWidget* page) {
    // The names stand in tab order. Too many would not compile, but too few would leave null
    // pointers at the end, so a new tab needs its name added here.
    static constexpr std::array<const char*, Model::Tab_Count> Names{
        "labProcessStartEnd", "labBeamOnOff", "labSequenceNo", "labGCord0", "labGCord1", "labGCord2",
        "labMCord0",          "labMCord1"};
    QLabel* label = Text_Label(Model::Explanation(tab), page);
    label->setObjectName(QString::fromUtf8(Names[static_cast<std::size_t>(tab)]));
    explanations_[static_cast<std::size_t>(tab)] = label;
    return label;
}

// The row number selects the caption entry, the slot in checks_ and the model value alike. Making
// a row twice would leave the first box on screen but out of reach of Show_Model.
QCheckBox* NC_Details_Option_Dialog::Make_Check(int row, QWidget* parent) {
    QCheckBox* box = Make_Check_Box(Model::Check_Rows()[static_cast<std::size_t>(row)], parent);
    checks_[static_cast<std::size_t>(row)] = box;
    connect(box, &QCheckBox::clicked, this, [this, row](bool ticked) { model_.Set_Check(row, ticked); });
    return box;
}

QLineEdit* NC_Details_Option_Dialog::Make_Box(int index, const char* name, const char* tool_tip, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    // The tool tip may be empty but not null, since its first character is read.
    if (*tool_tip != '\0') box->setToolTip(QString::fromUtf8(tool_tip));
    boxes_[static_cast<std::size_t>(index)] = box;
    // textEdited fires for the user's typing and not for setText, so values put in by Show_Line do
    // not come back to the model as edits.
    connect(box, &QLineEdit::textEdited, this,
            [this, index](const QString& text) { model_.Set_Text(index, text.toStdString()); });
    return box;
}

}  // namespace marvok
