/*
 * Carries the operator's actions on a settings dialog to its model and the model's state back to
 * the controls. A derived dialog first adds its page or tabs and places the buttons; Form_Load
 * then loads the model and shows it. After that a button or a tab change calls the model and,
 * unless the dialog finishes, ends in Show_Model. Signal blockers and the showing_ flag keep that
 * refresh from coming back as a new action.
 */
#include "options/ui/settings_dialog_window.h"

#include <QBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace marvok {

namespace {
constexpr int Button_Width = 975;
constexpr int Button_Height = 315;
}  // namespace

Settings_Dialog_Window::Settings_Dialog_Window(Definition& d, Services& s, Settings_Dialog_Model& model,
                                               QWidget* main_window)
    : Frame_Dialog(d, s, model.Kind(), main_window), model_(model) {
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setToolTip(QStringLiteral("設定を確定"));
    // OK is the default button; Enter on a button that has the focus presses
    // that one instead, so that Cancel and "既定値" from the keyboard do what
    // they say.
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setToolTip(QStringLiteral("設定をｷｬﾝｾﾙ"));
    cmdCancel_->setAutoDefault(true);
    // Asked once, here: the model must already know whether it has defaults when the window is
    // built.
    if (model.Has_Defaults()) {
        cmdFixed_ = new QPushButton(QStringLiteral("既定値"), this);
        cmdFixed_->setObjectName(QStringLiteral("cmdFixed"));
        cmdFixed_->setToolTip(QStringLiteral("設定を規定値にする"));
        cmdFixed_->setAutoDefault(true);
        connect(cmdFixed_, &QPushButton::clicked, this, [this] { Fixed_Clicked(); });
    }
    connect(cmdOK_, &QPushButton::clicked, this, [this] { OK_Clicked(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { Cancel_Clicked(); });
}

void Settings_Dialog_Window::Set_Single_Page(Settings_Page_Widget* page) {
    page->setParent(this);
    pages_.push_back(page);
}

QTabWidget* Settings_Dialog_Window::Make_Tabs(int left, int top, int width, int height) {
    tabs_ = new QTabWidget(this);
    Place(tabs_, left, top, width, height);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { Tab_Changed(index); });
    return tabs_;
}

void Settings_Dialog_Window::Add_Tab(Settings_Page_Widget* page, const QString& caption) {
    // The first page added to an empty QTabWidget becomes current and emits currentChanged;
    // unblocked, that would run Tab_Changed and show the model while the dialog is still being
    // built.
    const QSignalBlocker blocker(tabs_);
    tabs_->addTab(page, caption);
    // pages_ grows in step with the tabs, so a page's index is also its tab's index; OK_Clicked
    // relies on that.
    pages_.push_back(page);
}

void Settings_Dialog_Window::Place_Buttons(int fixed_left, int ok_left, int cancel_left, int top) {
    Place(cmdOK_, ok_left, top, Button_Width, Button_Height);
    Place(cmdCancel_, cancel_left, top, Button_Width, Button_Height);
    if (cmdFixed_ != nullptr) Place(cmdFixed_, fixed_left, top, Button_Width, Button_Height);
}

QHBoxLayout* Settings_Dialog_Window::Button_Row() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : {cmdFixed_, cmdOK_, cmdCancel_}) {
        if (b == nullptr) continue;
        b->setFixedSize(Layout_Pixels(Button_Width), Layout_Pixels(Button_Height));
        row->addWidget(b);
    }
    return row;
}

void Settings_Dialog_Window::Form_Load() {
    // The frame centres a new dialog by its size: the layout settles first.
    ensurePolished();
    if (layout() != nullptr) layout()->activate();
    model_.Form_Load(Form());
    Show_Model();
}

void Settings_Dialog_Window::Show_Model() {
    // A control that signals a change during the refresh ends up here again and returns at once
    // instead of nesting.
    if (showing_) return;
    showing_ = true;
    // A tab outside the control's range leaves the current one alone: with three tabs 0 to 2 are
    // shown, -1 and 3 are ignored.
    if (tabs_ != nullptr && model_.Tab() >= 0 && model_.Tab() < tabs_->count()) {
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(model_.Tab());
    }
    for (Settings_Page_Widget* page : pages_) page->Show_Model();
    cmdOK_->setEnabled(model_.OK_Enabled());
    if (cmdFixed_ != nullptr) cmdFixed_->setEnabled(model_.Fixed_Enabled());
    Show_Dialog_Model();
    showing_ = false;
}

void Settings_Dialog_Window::OK_Clicked() {
    if (model_.cmdOK_Click(Form())) {
        Finish(QDialog::Accepted);
        return;
    }
    Show_Model();
    const auto& refusal = model_.Refusal();
    // A refusal that names no existing page moves no focus; the dialog just stays open.
    if (!refusal || refusal->Page < 0 || refusal->Page >= static_cast<int>(pages_.size())) return;
    // A refused value on another tab brings its tab forward first.
    if (tabs_ != nullptr && tabs_->currentIndex() != refusal->Page) tabs_->setCurrentIndex(refusal->Page);
    pages_[static_cast<std::size_t>(refusal->Page)]->Focus_Control(refusal->Control);
}

void Settings_Dialog_Window::Cancel_Clicked() {
    model_.cmdCancel_Click(Form());
    Finish(QDialog::Rejected);
}

void Settings_Dialog_Window::Fixed_Clicked() {
    model_.cmdFixed_Click();
    Show_Model();
}

void Settings_Dialog_Window::Tab_Changed(int index) {
    model_.Set_Tab(index);
    Show_Model();
}

void Settings_Dialog_Window::Close_Box_Closing() { model_.Form_Unload(Form()); }

}  // namespace marvok
