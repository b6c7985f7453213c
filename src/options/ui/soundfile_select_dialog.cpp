/*
 * Shows the sound events with their file and preview controls and passes the operator's input to
 * the model. The constructor builds and places the controls, then connects their signals to model
 * calls that end in Show_Model, which fills the whole window again from the model and its preview.
 * What that refresh sets is blocked from signalling, or uses signals nobody here listens to. The
 * list handles presses on its tick boxes itself and reports only the changed tick. The QTimer
 * follows the preview's own timer state, which each refresh reads back.
 */
#include "options/ui/soundfile_select_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolBar>

#include "common/ui/focus_helpers.h"

// The toolbar's images are compiled into the library; a static library
// registers its resources only when asked.
static void Init_Sound_Preview_Resources() {
    // The local static runs the registration once, however many dialogs are built. The function
    // stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
    static const bool registered = [] {
        Q_INIT_RESOURCE(sound_preview);
        return true;
    }();
    (void)registered;
}

namespace marvok {

namespace {

constexpr int Client_Width = 7440, Client_Height = 6630;
constexpr const char* Events_Tip = "ﾁｪｯｸした場面で音を鳴らす";
constexpr const char* File_Tip = "ｻｳﾝﾄﾞ･ﾌｧｲﾙ名(ﾌﾙﾊﾟｽ)";

struct Toolbar_Button_Row {
    const char* Tool_Tip;
    const char* Image;
};
// In the order of Sound_Preview's button numbers: row b gives the tip and picture of the button
// whose key is Button_Keys[b], so the two tables must be kept in step.
constexpr Toolbar_Button_Row Toolbar_Rows[Sound_Preview::Button_Count]{
    {"再生", ":/marvok/sound_preview/Wave_Play.png"},
    {"一時停止", ":/marvok/sound_preview/Wave_Pause.png"},
    {"停止＆巻き戻し", ":/marvok/sound_preview/Wave_Stop.png"},
};

// The item delegate, asked where it draws a row's tick box (it decides
// from the same option when a press toggles the tick).
class Tick_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QRect Tick_Rect(QStyleOptionViewItem option, const QModelIndex& index, const QWidget* widget) const {
        // initStyleOption is protected, hence the subclass. It puts the item's data and features
        // into the option; without them the style would not know that the row has a tick box. The
        // option is a copy, so the caller's stays as it was.
        initStyleOption(&option, index);
        return widget->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, widget);
    }
};

}  // namespace

QRect Sound_Event_List::Tick_Rect(int row) const {
    const QListWidgetItem* it = item(row);
    // With a delegate other than the one the dialog installs the result is an empty rectangle,
    // which contains no point, so On_Tick would find no tick on any row.
    const auto* delegate = dynamic_cast<const Tick_Delegate*>(itemDelegate());
    if (it == nullptr || delegate == nullptr) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The style places the box within this rectangle, which already takes account of scrolling.
    option.rect = visualItemRect(it);
    return delegate->Tick_Rect(option, indexFromItem(it), this);
}

int Sound_Event_List::On_Tick(const QMouseEvent& event) const {
    if (event.button() != Qt::LeftButton) return -1;
    const QPoint at = event.position().toPoint();
    // Below the last row indexAt gives an invalid index, whose row is -1; item(-1) is null and the
    // press counts as off the ticks.
    const int row = indexAt(at).row();
    const QListWidgetItem* it = item(row);
    // A row that is disabled or cannot be ticked is treated as having no tick box, so the press
    // goes on to the list's usual handling.
    if (it == nullptr || !(it->flags() & Qt::ItemIsUserCheckable) || !(it->flags() & Qt::ItemIsEnabled)) return -1;
    return Tick_Rect(row).contains(at) ? row : -1;
}

void Sound_Event_List::mousePressEvent(QMouseEvent* event) {
    // A press on a tick box is kept from the base class, which would make the row current and
    // select it. The tick itself changes only on release.
    pressed_tick_ = On_Tick(*event);
    if (pressed_tick_ < 0) return QListWidget::mousePressEvent(event);
    event->accept();
}

void Sound_Event_List::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click on a tick box is one more press.
    pressed_tick_ = On_Tick(*event);
    // Qt sends the second press of a double click as this event instead of a press. Noted like a
    // press, it is paired with the release that follows, so two quick clicks on an empty box tick
    // it and clear it again.
    if (pressed_tick_ < 0) return QListWidget::mouseDoubleClickEvent(event);
    event->accept();
}

void Sound_Event_List::mouseMoveEvent(QMouseEvent* event) {
    // A drag from a tick box selects nothing.
    if (pressed_tick_ >= 0) return event->accept();
    QListWidget::mouseMoveEvent(event);
}

void Sound_Event_List::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = pressed_tick_;
    // Cleared before the branches below, so that no path leaves an old press behind to swallow
    // later mouse moves.
    pressed_tick_ = -1;
    if (pressed < 0) return QListWidget::mouseReleaseEvent(event);
    event->accept();
    // As with a push button, letting go elsewhere calls the press off: pressed on the tick of row
    // 3 and released on that of row 4, neither changes.
    if (On_Tick(*event) != pressed) return;
    QListWidgetItem* it = item(pressed);
    // Emits itemChanged, through which the dialog hands the new tick to the model.
    it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Every control of the dialog but the three buttons at the bottom.
class SoundFile_Select_Dialog::Page : public Settings_Page_Widget {
public:
    Page(SoundFile_Select_Dialog& dialog, QWidget* parent) : Settings_Page_Widget(parent), dialog_(dialog) {}
    // The controls belong to the dialog, so the page passes the refresh on. Show_Dialog_Model thus
    // runs twice in one Show_Model, here and as the base window's hook, and has to give the same
    // result both times.
    void Show_Model() override { dialog_.Show_Dialog_Model(); }

private:
    SoundFile_Select_Dialog& dialog_;
};

SoundFile_Select_Dialog::SoundFile_Select_Dialog(Definition& d, Services& s, SoundFile_Select_Model& model,
                                                 QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window), model_(model), page_(new Page(*this, this)) {
    // Must come before the toolbar's icons are loaded; until the resources are registered their
    // paths lead to no image.
    Init_Sound_Preview_Resources();
    Set_Single_Page(page_);
    Set_Client_Size(Client_Width, Client_Height);
    Place(page_, 0, 0, Client_Width, 6200);

    labSound_ = new QLabel(QStringLiteral("音を鳴らす場面   ([設定][操作の結果を音で知らせる]がﾁｪｯｸされている場合のみ有効)"),
                           page_);
    labSound_->setObjectName(QStringLiteral("labSound"));
    labSound_->setToolTip(QString::fromUtf8(Events_Tip));
    // A line of the font above the list, clear of its top edge.
    Place(labSound_, 120, 60, 6855, 255);

    list_ = new Sound_Event_List(page_);
    // A view does not take ownership of its delegate; as a child of the list it is deleted with
    // it.
    list_->setItemDelegate(new Tick_Delegate(list_));
    list_->setObjectName(QStringLiteral("ListViewSound"));
    list_->setToolTip(QString::fromUtf8(Events_Tip));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    Place(list_, 120, 330, 7215, 4365);
    // A row's number is its event's number, and the handlers pass one for the other, so the list
    // must not be sorted or given other rows.
    for (int e = 0; e < SoundFile_Select_Model::Event_Count; ++e) {
        auto* item = new QListWidgetItem(QString::fromUtf8(SoundFile_Select_Model::Events()[static_cast<std::size_t>(e)].List_Text), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item without a check state draws no tick box, even when its flags make it checkable.
        item->setCheckState(Qt::Unchecked);
    }
    // The untouched colours. Show_List_Selection starts from a copy of them each time, so a hidden
    // highlight can come back.
    list_palette_ = list_->palette();
    list_->installEventFilter(this);

    frame_ = new QGroupBox(QStringLiteral("ｻｳﾝﾄﾞ"), page_);
    frame_->setObjectName(QStringLiteral("frameSoundFileName"));
    Place(frame_, 120, 4800, 7215, 1335);

    labSoundFileName_ = new QLabel(QStringLiteral("ｻｳﾝﾄﾞ･ﾌｧｲﾙ"), frame_);
    labSoundFileName_->setObjectName(QStringLiteral("labSoundFileName"));
    labSoundFileName_->setToolTip(QString::fromUtf8(File_Tip));
    // Ends where the file name's box begins, which would hide its last pixels.
    Place(labSoundFileName_, 240, 240, 1095, 210);
    text_ = new QLineEdit(frame_);
    text_->setObjectName(QStringLiteral("textSoundFileName"));
    text_->setToolTip(QString::fromUtf8(File_Tip));
    Place(text_, 240, 450, 6735, 270);
    cmdFile_ = new QPushButton(QStringLiteral("参照"), frame_);
    cmdFile_->setObjectName(QStringLiteral("cmdFile"));
    cmdFile_->setToolTip(QStringLiteral("ｻｳﾝﾄﾞ･ﾌｧｲﾙを開く"));
    Place(cmdFile_, 360, 840, 975, 315);

    position_ = new QLabel(QStringLiteral("Position/Time"), frame_);
    position_->setObjectName(QStringLiteral("labWavePosition"));
    Place(position_, 1680, 930, 1455, 255);
    slider_ = new QSlider(Qt::Horizontal, frame_);
    slider_->setObjectName(QStringLiteral("SliderSoundFile"));
    slider_->setMinimum(0);
    Place(slider_, 3240, 930, 2535, 255);
    not_exist_ = new QLabel(QStringLiteral("A file does not exist"), frame_);
    not_exist_->setObjectName(QStringLiteral("labFileNotExist"));
    // Shares its place with the slider: that runs from 3240 to 5775, this from 3720 to 5415 at the
    // same height. Each is shown by its own flag of the preview.
    Place(not_exist_, 3720, 930, 1695, 255);

    toolbar_ = new QToolBar(frame_);
    toolbar_->setObjectName(QStringLiteral("ToolbarSoundFile"));
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setFloatable(false);
    toolbar_->setMovable(false);
    // Three buttons in its small place, without an overflow arrow.
    toolbar_->setContentsMargins(0, 0, 0, 0);
    if (toolbar_->layout() != nullptr) {
        toolbar_->layout()->setContentsMargins(0, 0, 0, 0);
        toolbar_->layout()->setSpacing(0);
    }
    Place(toolbar_, 5940, 840, 1095, 390);
    for (int b = 0; b < Sound_Preview::Button_Count; ++b) {
        const Toolbar_Button_Row& row = Toolbar_Rows[b];
        QAction* action = toolbar_->addAction(QIcon(QString::fromUtf8(row.Image)), QString::fromUtf8(row.Tool_Tip));
        action->setObjectName(QString::fromUtf8(Sound_Preview::Button_Keys[static_cast<std::size_t>(b)]));
        action->setToolTip(QString::fromUtf8(row.Tool_Tip));
        // Checkable for the pressed look of a playing file; the model sets it.
        action->setCheckable(true);
        buttons_[b] = action;
        // A click flips the checkable action's own mark first; Show_Model then sets it to what the
        // preview holds.
        connect(action, &QAction::triggered, this, [this, b] {
            model_.Preview().ToolbarSoundFile_ButtonClick(Sound_Preview::Button_Keys[static_cast<std::size_t>(b)]);
            Show_Model();
        });
    }

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("TimerSoundFile"));
    // Only prepared here; Show_Dialog_Model starts and stops it.
    timer_->setInterval(Sound_Preview::Timer_Interval);
    connect(timer_, &QTimer::timeout, this, [this] { TimerSoundFile_Timer(); });

    // Gives all three buttons the common height of 315; OK and Cancel are then placed again with
    // 285.
    Place_Buttons(3960, 5160, 6360, 6240);
    // OK and Cancel are a little lower than "既定値".
    Place(cmdOK(), 5160, 6240, 975, 285);
    Place(cmdCancel(), 6360, 6240, 975, 285);
    // Relies on the model's Has_Defaults being true, since the button is not made otherwise.
    cmdFixed()->setToolTip(QStringLiteral("全てのｻｳﾝﾄﾞをﾃﾞﾌｫﾙﾄに戻す"));

    setTabOrder(list_, text_);
    setTabOrder(text_, cmdFile_);
    setTabOrder(cmdFile_, cmdFixed());
    setTabOrder(cmdFixed(), cmdOK());
    setTabOrder(cmdOK(), cmdCancel());
    QWidget* last = cmdCancel();
    // Each setTabOrder continues from the widget before, so the chain runs from Cancel through the
    // toolbar's buttons in their order to the slider.
    for (QAction* action : buttons_) {
        QWidget* button = toolbar_->widgetForAction(action);
        if (button == nullptr) continue;
        // The buttons QToolBar makes take no focus by themselves. TabFocus lets the keyboard reach
        // them, while a click leaves the focus where it is.
        button->setFocusPolicy(Qt::TabFocus);
        // A button reached by Tab is pressed by Enter too, not the dialog's OK.
        Enter_Clicks_When_Focused(qobject_cast<QAbstractButton*>(button));
        setTabOrder(last, button);
        last = button;
    }
    setTabOrder(last, slider_);

    // Any change of the current row by the operator, by pointer or by keys,
    // is a click on it; a click on the row that is already current too.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // -1 means that no row is current, which chooses no event.
        if (row < 0) return;
        model_.ListViewSound_ItemClick(row);
        Show_Model();
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        // When the press has already given this row to the model through currentRowChanged, the
        // click is not sent a second time. It goes through only for a current row that is not yet
        // the model's sound.
        if (row == model_.Sound_Index()) return;
        model_.ListViewSound_ItemClick(row);
        Show_Model();
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        if (row < 0 || row >= SoundFile_Select_Model::Event_Count) return;
        const bool ticked = item->checkState() == Qt::Checked;
        // itemChanged also reports changes other than the tick, such as a new text; the comparison
        // lets only a real change of tick through.
        if (ticked == model_.Item_Checked(row)) return;
        model_.Set_Item_Checked(row, ticked);
        Show_Model();
    });
    // textEdited, unlike textChanged, is not emitted by setText, so the refresh can fill the box
    // without coming back here. The text travels as UTF-8 both ways.
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.Set_textSoundFileName(text.toStdString());
        Show_Model();
    });
    connect(cmdFile_, &QPushButton::clicked, this, [this] {
        model_.cmdFile_Click();
        Show_Model();
    });
    // A step of the slider by pointer or keys is read once the step has
    // moved it; a drag counts once released. The timer's moves are shown
    // with the signals blocked, so they never count.
    connect(slider_, &QSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderNoAction || action == QAbstractSlider::SliderMove) return;
        // This signal comes before value() is updated, so the new place is in sliderPosition(): a
        // step of 5 from 10 reads 15 here, while value() still says 10.
        model_.Preview().SliderSoundFile_Click(slider_->sliderPosition());
        Show_Model();
    });
    connect(slider_, &QSlider::sliderReleased, this, [this] { Slider_Click(); });

    // Lets the model ask for a refresh outside the handlers above. The lambda holds this dialog,
    // so the model must not call it once the dialog is destroyed.
    model_.On_Change = [this] { Show_Model(); };
}

QAction* SoundFile_Select_Dialog::Toolbar_Button(int index) const { return buttons_[index]; }

void SoundFile_Select_Dialog::Slider_Click() {
    // A QSlider tracks its handle by default, so value() has followed the drag and is the place
    // where the handle was let go.
    model_.Preview().SliderSoundFile_Click(slider_->value());
    Show_Model();
}

void SoundFile_Select_Dialog::TimerSoundFile_Timer() {
    // A tick queued before the timer stopped finds the preview still.
    if (!model_.Preview().Timer_Enabled()) {
        timer_->stop();
        return;
    }
    // If this tick turns the preview's timer off, the refresh after it stops the QTimer.
    model_.Preview().TimerSoundFile_Timer();
    Show_Model();
}

void SoundFile_Select_Dialog::Show_List_Selection() {
    // Until the first click (or "既定値") the selection shows only while the
    // list has the focus.
    QPalette palette = list_palette_;
    // Hides the selection by giving the highlight the colours of an unselected row; the row stays
    // selected and current all the same.
    if (!model_.Selection_Shown() && !list_->hasFocus()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
            palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
        }
    }
    list_->setPalette(palette);
}

bool SoundFile_Select_Dialog::eventFilter(QObject* watched, QEvent* event) {
    // Qt moves the focus before it sends either event, so hasFocus() already gives the new state.
    // The event is only watched and goes on to the list.
    if (watched == list_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        Show_List_Selection();
    return Settings_Dialog_Window::eventFilter(watched, event);
}

void SoundFile_Select_Dialog::Show_Dialog_Model() {
    {
        // Silences the list's own signals, which would report these ticks and this current row as
        // the operator's; the view still repaints.
        const QSignalBlocker blocker(list_);
        for (int e = 0; e < SoundFile_Select_Model::Event_Count; ++e) {
            QListWidgetItem* item = list_->item(e);
            item->setText(QString::fromStdString(model_.Item_Text(e)));
            item->setCheckState(model_.Item_Checked(e) ? Qt::Checked : Qt::Unchecked);
        }
        if (list_->currentRow() != model_.Selected_Item()) list_->setCurrentRow(model_.Selected_Item());
    }
    Show_List_Selection();

    const QString text = QString::fromStdString(model_.textSoundFileName());
    // setText puts the cursor at the end. Skipping an equal text keeps the cursor in place while
    // the operator types in the middle of a name.
    if (text_->text() != text) text_->setText(text);
    cmdFile_->setEnabled(model_.cmdFile_Enabled());

    const Sound_Preview& preview = model_.Preview();
    const Sound_Preview::Slider& s = preview.SliderSoundFile();
    {
        const QSignalBlocker blocker(slider_);
        // The range comes before the value because QSlider limits a value to its current range:
        // with an old maximum of 50, a value of 80 set first would become 50.
        slider_->setMinimum(s.Min);
        slider_->setMaximum(s.Max);
        slider_->setSingleStep(s.SmallChange);
        slider_->setPageStep(s.LargeChange);
        // The handle stays under the pointer while the operator drags it.
        if (!slider_->isSliderDown()) slider_->setValue(s.Value);
    }
    slider_->setVisible(s.Visible);
    not_exist_->setVisible(preview.labFileNotExist_Visible());
    position_->setText(QString::fromStdString(preview.labWavePosition()));
    position_->setVisible(preview.labWavePosition_Visible());
    for (int b = 0; b < Sound_Preview::Button_Count; ++b) {
        const QSignalBlocker blocker(buttons_[b]);
        buttons_[b]->setEnabled(preview.Button(b).Enabled);
        buttons_[b]->setChecked(preview.Button(b).Pressed);
    }
    // start() on a running QTimer begins its interval anew, so frequent refreshes would keep
    // putting off the tick; hence the test for an active timer.
    if (preview.Timer_Enabled() && !timer_->isActive()) timer_->start();
    else if (!preview.Timer_Enabled() && timer_->isActive()) timer_->stop();
}

}  // namespace marvok
