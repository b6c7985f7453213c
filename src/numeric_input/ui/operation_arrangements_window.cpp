/*
 * Keeps a stack of read-only text boxes at one and the same place and reveals the one the form
 * points to. The constructor builds the controls and registers the window with the form and the
 * palette; from then on Show_Model copies captions, texts and the button's state out of the form.
 * Clicks, resizes and closing go the other way, as calls on the form, which holds the state. Both
 * form and palette must outlive the window, because its destructor calls them to withdraw the
 * registration.
 */
#include "numeric_input/ui/operation_arrangements_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>

#include "common/ui/focus_helpers.h"
#include "common/ui/image_surface.h"
#include "common/ui/qt_form_window.h"
#include "numeric_input/ui/palette_window_geometry.h"

namespace marvok {

namespace design = operation_arrangements_design;

namespace {

// The window's size as it opens, before the settings give it theirs.
constexpr int Default_Width = 7500, Default_Height = 2565;

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The texts keep their CR LF line ends; the box shows plain lines.
QString Shown_Text(const std::string& text) {
    // "a\r\nb" becomes "a\nb". This also keeps the comparison in Show_Model honest: toPlainText
    // gives back "\n" line ends, so a text still holding "\r\n" would look changed on each call.
    QString shown = Q(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

int Twips(int pixels) { return Twips_Of_Pixels(pixels); }

}  // namespace

Operation_Arrangements_Window::Operation_Arrangements_Window(Definition&, Services&, Operation_Arrangements_Form& form,
                                                             Numerical_Input_Form& palette, QWidget* main_window)
    : QWidget(main_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(form), palette_(palette) {
    setWindowTitle(QString::fromUtf8(design::Caption));
    Use_Palette_Font(*this);

    // The label gets its place once, here; the button and the texts depend on the window's size
    // and get theirs in Lay_Out.
    label_ = new QLabel(this);
    label_->setToolTip(QString::fromUtf8(design::Label_Tool_Tip));
    Set_Twip_Geometry(label_, design::Label_Left, design::Label_Top, design::Label_Width, design::Label_Height);
    button_ = new QPushButton(this);
    button_->setToolTip(QString::fromUtf8(design::Button_Tool_Tip));
    // Enter on the button when it has the focus presses it, as Space does.
    button_->setAutoDefault(true);
    connect(button_, &QPushButton::clicked, this, [this] { form_.cmd_arrangements_Click(); });
    const auto make_text = [this] {
        auto* text = new QPlainTextEdit(this);
        // The texts explain; nothing typed here would be kept.
        text->setReadOnly(true);
        // An explicitly hidden child stays hidden when its parent is shown, so no text appears
        // until Show_Model picks it.
        text->hide();
        return text;
    };
    for (auto& text : operation_texts_) text = make_text();
    for (auto& text : edit_texts_) text = make_text();

    // The design sizes are outer sizes, while Qt's sizes leave out the title bar and borders; the
    // non-client part is therefore taken off before converting to pixels.
    setMinimumSize(Layout_Pixels(design::Min_Width - design::Non_Client_Width),
                   Layout_Pixels(design::Min_Height - design::Non_Client_Height));
    resize(Layout_Pixels(Default_Width - design::Non_Client_Width),
           Layout_Pixels(Default_Height - design::Non_Client_Height));
    // Registration waits until the controls exist, since Show_Model uses them without a null
    // check. Lay_Out is called directly because Qt puts off the resize event of a hidden window
    // until it is shown.
    form_.Set_View(this);
    palette_.Set_Palette_Window(Palette_Form::Operation_Arrangements, this);
    Lay_Out();
    Show_Model();
}

Operation_Arrangements_Window::~Operation_Arrangements_Window() {
    // Both hold a plain pointer to this window and would keep calling it after its end.
    form_.Set_View(nullptr);
    palette_.Set_Palette_Window(Palette_Form::Operation_Arrangements, nullptr);
}

void Operation_Arrangements_Window::Show_Model() {
    label_->setText(Q(form_.Operation_Caption()));
    button_->setText(Q(form_.Button_Caption()));
    button_->setEnabled(form_.Button_Enabled());
    const bool operation_side = form_.Operation_Side();
    const int shown = form_.Shown_Index();
    for (int k = 0; k < Operation_Text_Count; ++k) {
        QPlainTextEdit* text = operation_texts_[static_cast<std::size_t>(k)];
        const QString wanted = Shown_Text(form_.operation_arrangements_Text(static_cast<int16_t>(k)));
        // Setting the text resets the cursor, the scroll position and the undo history, so an
        // unchanged text is left alone and the reader keeps the place.
        if (text->toPlainText() != wanted) text->setPlainText(wanted);
        // One index serves both arrays and the side decides which of them it counts in: with the
        // edit side and index 2, edit_texts_[2] is shown and the operation texts are all hidden.
        text->setVisible(operation_side && k == shown);
    }
    for (int k = 0; k < Edit_Text_Count; ++k) {
        QPlainTextEdit* text = edit_texts_[static_cast<std::size_t>(k)];
        const QString wanted = Shown_Text(form_.edit_arrangements_Text(static_cast<int16_t>(k)));
        if (text->toPlainText() != wanted) text->setPlainText(wanted);
        text->setVisible(!operation_side && k == shown);
    }
}

void Operation_Arrangements_Window::Lay_Out() {
    // The layout is worked out in twips from the client area, so the window's present pixel size
    // is converted first.
    const Arrangements_Layout layout = Lay_Out_Arrangements(Twips(width()), Twips(height()));
    Set_Twip_Geometry(button_, layout.Button_Left, design::Button_Top, design::Button_Width, design::Button_Height);
    for (QPlainTextEdit* text : operation_texts_)
        Set_Twip_Geometry(text, design::Text_Left, design::Text_Top, layout.Text_Width, layout.Text_Height);
    for (QPlainTextEdit* text : edit_texts_)
        Set_Twip_Geometry(text, design::Text_Left, design::Text_Top, layout.Text_Width, layout.Text_Height);
}

void Operation_Arrangements_Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The controls are moved before the form hears of the new size. Moving children does not
    // resize the window, so this cannot call itself again.
    Lay_Out();
    form_.Form_Resize();
}

void Operation_Arrangements_Window::Place_On_Top(bool on_top) { Set_Window_On_Top(this, on_top); }

void Operation_Arrangements_Window::Send_Tab() { Send_Tab_In(*this); }

void Operation_Arrangements_Window::closeEvent(QCloseEvent* event) {
    form_.Form_Unload(*this);
    // An ignored close event stops Qt from closing the window itself; what happens to it is left
    // to Form_Unload.
    event->ignore();
}

float Operation_Arrangements_Window::Measure_twip(Form_Measure measure) const {
    return Palette_Measure_twip(*this, measure, design::Non_Client_Width, design::Non_Client_Height);
}

void Operation_Arrangements_Window::Set_Measure_twip(Form_Measure measure, float twips) {
    // Unlike the option window, this one can be resized, so the measure goes to the size helper as
    // well as the position helper.
    Set_Palette_Position_twip(*this, measure, twips);
    Set_Palette_Size_twip(*this, measure, twips, design::Non_Client_Width, design::Non_Client_Height);
}

}  // namespace marvok
