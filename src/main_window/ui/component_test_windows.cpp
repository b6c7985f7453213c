/*
 * Builds the modal dialogs of a component check and runs them in sequence. For each set of texts
 * the loop makes an introduction window first and then one with a live Qt control, places it, and
 * hands it to the runner or to exec(). Local helpers supply the control and the fixed-pitch
 * labels. The widgets belong to their dialog through Qt's parent chain, so they are freed with it.
 */
#include "main_window/ui/component_test_windows.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace marvok {

namespace {

QFont Fixed_Pitch_Font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The families are tried in order. The system's own fixed font comes last, so a machine
    // without the first two still has a fallback.
    font.setFamilies({QString::fromUtf8("ＭＳ ゴシック"), "IPAGothic", font.family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Turns each Windows line ending into a single line feed, so no stray carriage return reaches the
// label.
QString Lines(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

QLabel* Fixed_Label(const char* name, const std::string& text, QWidget* parent) {
    auto* label = new QLabel(Lines(text), parent);
    label->setObjectName(name);
    label->setFont(Fixed_Pitch_Font());
    // Stops QLabel from detecting markup in the text, which would collapse its spacing and line
    // breaks.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The control returned is owned by parent. Each case fills in just enough content to make the
// control visible and usable.
QWidget* Make_Control(Tested_Component component, QWidget* parent) {
    switch (component) {
    case Tested_Component::TabbedDialog: {
        auto* tabs = new QTabWidget(parent);
        for (const char* name : {"Tab 0", "Tab 1", "Tab 2"}) tabs->addTab(new QWidget(tabs), name);
        return tabs;
    }
    case Tested_Component::RichTextBox: {
        auto* text = new QPlainTextEdit(parent);
        text->setReadOnly(true);
        text->setPlainText("RichTextBox");
        return text;
    }
    case Tested_Component::ToolBar: {
        auto* bar = new QToolBar(parent);
        for (const char* name : {"1", "2", "3"}) bar->addAction(name);
        return bar;
    }
    case Tested_Component::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(0, 100);
        return bar;
    }
    case Tested_Component::CoolBar: {
        // The cool bar is a container the program lays out itself.
        auto* bar = new QWidget(parent);
        auto* layout = new QHBoxLayout(bar);
        auto* inner = new QToolBar(bar);
        inner->addAction("CoolBar");
        layout->addWidget(inner);
        layout->addStretch();
        return bar;
    }
    }
    return nullptr;
}

}  // namespace

// The OK button is created before the body runs but joins the layout last, so it sits below the
// listing in both kinds of window.
Component_Test_Window::Component_Test_Window(const Component_Test_Texts& texts, bool test, QWidget* parent)
    : QDialog(parent), ok_(new QPushButton(QString::fromUtf8("このﾃｽﾄはOK"), this)) {
    setObjectName(QString::fromStdString(test ? texts.Test_Form_Name : texts.Start_Form_Name));
    setWindowTitle(QString::fromStdString(texts.Caption));
    setModal(true);
    ok_->setObjectName("cmdOK");
    auto* layout = new QVBoxLayout(this);
    if (test) {
        control_ = Make_Control(texts.Component, this);
        control_->setObjectName("Control");
        layout->addWidget(control_);
        auto* question = new QLabel(QString::fromStdString(texts.Question), this);
        question->setObjectName("LabTest");
        layout->addWidget(question);
    } else {
        layout->addWidget(Fixed_Label("LabObjectTitle", texts.Title, this));
    }
    layout->addWidget(Fixed_Label("LabObject", texts.Listing, this));
    layout->addWidget(ok_, 0, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void Component_Test_Window::Form_Load() { move(0, 0); }

// The window is local to the loop body, so a runner must not keep the reference. The result of
// exec() is not read, so closing with Esc moves on to the next window just as OK does.
void Run_Component_Test_Windows(const std::function<void(Component_Test_Window&)>& runner) {
    for (const Component_Test_Texts& texts : Component_Tests()) {
        for (bool test : {false, true}) {
            // Each window lives from its show to its OK.
            Component_Test_Window window(texts, test);
            window.Form_Load();
            if (runner) runner(window);
            else window.exec();
        }
    }
}

}  // namespace marvok
