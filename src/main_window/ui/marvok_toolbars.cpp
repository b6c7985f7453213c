// The main window's toolbars bound to the command state: each button is a
// QToolButton with its own QAction (apart from its menu item's), built from
// the toolbar catalogue; every state the commands write reaches the
// buttons, the menu items and the side panel's controls.
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "common/ui/keyed_status_bar.h"
#include "main_window/toolbars/toolbar_catalogue.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"

// The images are compiled into the library; a static library registers its
// resources only when asked.
static void Init_Toolbar_Image_Resources() {
    // The lambda runs on the first call and not again, however often the function is entered.
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands before
    // namespace marvok.
    static const bool registered = [] {
        Q_INIT_RESOURCE(toolbar_images);
        return true;
    }();
    (void)registered;
}

namespace marvok {

namespace {

QIcon Toolbar_Icon(const std::string& image_key) {
    return QIcon(QStringLiteral(":/toolbar/") + QString::fromStdString(image_key));
}

}  // namespace

// Makes the action and files it under its key in button_actions_, where Apply_Control and
// Arrange_MarvokToolbar look it up. It does not put the action on the bar: the toolbar argument
// merely chooses how a click is handled, and the caller adds the action. A second button with the
// same key would take the first one's place in the map.
QAction* Marvok::Make_Button(const Toolbar_Button& button, QToolBar* toolbar) {
    // Owned by the window, so that rearranging the toolbar keeps them.
    auto* action = new QAction(Toolbar_Icon(button.Image_Key), QString(), this);
    action->setObjectName(QString::fromStdString(button.Key));
    action->setToolTip(QString::fromStdString(button.Tool_Tip));
    action->setStatusTip(QString());
    // What the customise dialog lists; the reference-line buttons have none.
    action->setWhatsThis(QString::fromStdString(button.Description));
    // No QActionGroup is made, so Qt releases no other button of a group by itself; a release has
    // to arrive as a state through Apply_Control.
    action->setCheckable(button.Style == Button_Style::Check || button.Style == Button_Style::Button_Group);
    action->setData(QString::fromStdString(button.Key));
    button_actions_[button.Key] = action;
    const std::string key = button.Key;
    if (toolbar == toolbar_) {
        connect(action, &QAction::triggered, this, [this, key] {
            // The toolbar presses and releases first; the command comes after.
            marvok_commands_.State().Button_Clicked(key);
            if (toolbar_command_) toolbar_command_(key);
        });
    } else {
        // Qt toggles a checkable action before it sends triggered, so isChecked is already the new
        // state: a click on a released button writes true. A button that is not checkable writes
        // false.
        connect(action, &QAction::triggered, this, [this, key, action] {
            marvok_commands_.State().Set_Pressed(Control_Kind::Button, key, action->isCheckable() && action->isChecked());
        });
    }
    return action;
}

void Marvok::Build_Toolbars() {
    Init_Toolbar_Image_Resources();
    // Buttons are made for the whole catalogue, even those the present arrangement leaves out, so
    // that a later arrangement can bring them in.
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        if (b.Style != Button_Style::Separator) Make_Button(b, toolbar_);
    }
    // Must follow the loop above, because an arrangement entry whose action does not exist yet is
    // passed over.
    Arrange_MarvokToolbar();
    for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        QToolBar* bar = axis == Reference_Axis::X ? side_panel_->BasicLineXToolbar() : side_panel_->BasicLineYToolbar();
        for (const Toolbar_Button& b : BasicLineToolbar_Catalogue(axis)) {
            if (b.Style == Button_Style::Separator) bar->addSeparator();
            else bar->addAction(Make_Button(b, bar));
        }
    }
}

// Empties the bar and refills it in the order the command state gives. It also runs as the state's
// arrangement listener. Removing an action from a bar does not delete it, so the same actions,
// with their checks and connections, go back on.
void Marvok::Arrange_MarvokToolbar() {
    // actions() returns a list of its own, so removing from the bar does not disturb the loop.
    for (QAction* action : toolbar_->actions()) toolbar_->removeAction(action);
    // Counts the separators used in this pass. They are kept and reused: going from three to two
    // leaves the third off the bar but in separators_, and going on to four makes one more.
    std::size_t separators = 0;
    for (const std::string& entry : marvok_commands_.State().Arrangement()) {
        if (entry == Layout_Separator_Token) {
            if (separators == separators_.size()) {
                auto* separator = new QAction(this);
                separator->setSeparator(true);
                separators_.push_back(separator);
            }
            toolbar_->addAction(separators_[separators++]);
        } else if (QAction* action = Toolbar_Action(entry)) {
            toolbar_->addAction(action);
        }
    }
}

QAction* Marvok::Popup_Action(const std::string& key) const {
    // The work area's popup keeps its items with the menu items; the bars'
    // popups are searched by name.
    if (key.rfind("popupmnu_Graph", 0) == 0) return Menu_Action(key);
    const QString name = QString::fromStdString(key);
    for (const auto& [popup_key, menu] : popups_) {
        // Looks at the menu's own items and not into submenus; the first item with the name is
        // taken.
        for (QAction* action : menu->actions())
            if (action->objectName() == name) return action;
    }
    return nullptr;
}

QAction* Marvok::Toolbar_Action(const std::string& key) const {
    const auto it = button_actions_.find(key);
    return it == button_actions_.end() ? nullptr : it->second;
}

// A button widget exists while its action is on a bar, so a known key still gives null when the
// arrangement leaves it out. Rearranging makes new widgets, so the pointer must not be kept across
// Arrange_MarvokToolbar.
QToolButton* Marvok::Toolbar_Tool_Button(const std::string& key) const {
    QAction* action = Toolbar_Action(key);
    if (!action) return nullptr;
    for (QToolBar* bar : {toolbar_, side_panel_->BasicLineXToolbar(), side_panel_->BasicLineYToolbar()}) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) return button;
    }
    return nullptr;
}

void Marvok::Restore_MarvokToolbar_Layout(const std::string& layout) {
    // A playing trace keeps the toolbar as it is.
    if (!marvok_commands_.State().AllowCustomize()) return;
    marvok_commands_.State().Restore_Layout(layout);
}

// Carries a state from the commands to the widgets. setChecked sends toggled but not triggered, so
// showing a state never runs the click handlers connected to triggered. A key without a widget is
// ignored.
void Marvok::Apply_Control(Control_Kind kind, const std::string& key, const Control_State& state) {
    switch (kind) {
    case Control_Kind::Button:
        // Visible is not used for a button: whether it is on the bar is decided by the
        // arrangement.
        if (QAction* action = Toolbar_Action(key)) {
            if (action->isCheckable()) action->setChecked(state.Pressed);
            action->setEnabled(state.Enabled);
        }
        break;
    case Control_Kind::Menu_Item:
        if (QAction* action = Menu_Action(key)) {
            if (action->isCheckable()) action->setChecked(state.Pressed);
            action->setEnabled(state.Enabled);
            action->setVisible(state.Visible);
        }
        break;
    case Control_Kind::Popup_Item:
        if (QAction* action = Popup_Action(key)) {
            if (action->isCheckable()) action->setChecked(state.Pressed);
            action->setEnabled(state.Enabled);
            action->setVisible(state.Visible);
        }
        break;
    case Control_Kind::Side_Control:
        if (QWidget* control = side_panel_->findChild<QWidget*>(QString::fromStdString(key))) {
            control->setEnabled(state.Enabled);
            // An empty caption means the state has none to give, so the label keeps its text.
            if (auto* label = qobject_cast<QLabel*>(control); label && !state.Caption.empty())
                label->setText(QString::fromStdString(state.Caption));
        }
        break;
    }
}

// ---- Command_Host ----------------------------------------------------------------------------

void Marvok::Set_Palette_Enabled(Owned_Window palette, bool enabled) {
    if (QWidget* widget = Owned_Widget(palette)) widget->setEnabled(enabled);
}

void Marvok::Set_Palette_Visible(Owned_Window palette, bool visible) {
    if (QWidget* widget = Owned_Widget(palette)) widget->setVisible(visible);
}

void Marvok::Set_Status_Panel_Text(const std::string& panel_key, const std::string& text) {
    const QString panel = QString::fromStdString(panel_key);
    // Set_Panel takes text and picture together, so the present picture is read back and passed on
    // unchanged.
    status_bar_->Set_Panel(panel, QString::fromStdString(text), status_bar_->Panel_Picture_Key(panel));
}

void Marvok::Set_Status_Panel_ToolTip(const std::string& panel_key, const std::string& tip) {
    status_bar_->Set_Panel_ToolTip(QString::fromStdString(panel_key), QString::fromStdString(tip));
}

}  // namespace marvok
