/*
 * Builds the controls of the panel beside the work area and gives each an object name by which it
 * can be found later. The constructor stacks three framed groups from top to bottom, and
 * Axis_Frame makes the same block twice, once for each axis, storing its text field and toolbar in
 * the members passed to it. The lists are created empty and no signals are connected here; callers
 * reach them through List() and fill them themselves. Qt's parent-child ownership frees the
 * controls with the panel.
 */
#include "main_window/ui/side_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace marvok {

namespace {

QLabel* Label(const QString& name, const QString& text, const QString& tip, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // An empty tip is left unset. Qt then passes the tool-tip event to the parent, so an enclosing
    // frame's tip can appear instead.
    if (!tip.isEmpty()) label->setToolTip(tip);
    return label;
}

QComboBox* List(const QString& name, const QString& tip, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    return list;
}

// The group box gets no title of its own; the heading is a label placed inside it by the caller.
QGroupBox* Frame(const QString& name, const QString& tip, QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    if (!tip.isEmpty()) frame->setToolTip(tip);
    return frame;
}

}  // namespace

Side_Panel::Side_Panel(QWidget* parent) : QWidget(parent) {
    setObjectName("SidePanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);

    // ---- The selection range -----------------------------------------------------------
    const QString select_tip = QString::fromUtf8("選択対象となる範囲を設定");
    QGroupBox* select = Frame("frameSelectMethod", select_tip, this);
    auto* select_layout = new QGridLayout(select);
    // The heading spans both columns of row 0; row 1 holds the caption and its list.
    select_layout->addWidget(Label("labelSelectMethodTitle", QString::fromUtf8("選択対象となる範囲"), select_tip, select),
                             0, 0, 1, 2);
    label_edit_ = Label("labelSelectMethod_Edit", QString::fromUtf8("編集"), select_tip, select);
    select_layout->addWidget(label_edit_, 1, 0);
    // The marvok:: qualifier is needed: inside a member function a plain List would find
    // Side_Panel::List, which looks a list up and hides the helper that creates one.
    select_layout->addWidget(marvok::List("ComboSelectMethod", select_tip, select), 1, 1);
    select_layout->setColumnStretch(1, 1);
    layout->addWidget(select);

    // ---- The display choices ---------------------------------------------------------------
    QGroupBox* display = Frame("frameDisplayMethod", QString::fromUtf8("表示方法を設定"), this);
    auto* display_layout = new QVBoxLayout(display);
    const QString graph_tip = QString::fromUtf8("ｸﾞﾗﾌの表示方法を設定");
    // Made without a tip, so over its bare area the tip of the display frame around it shows.
    QGroupBox* graph = Frame("frameDisplayGraphMethod", "", display);
    auto* graph_layout = new QVBoxLayout(graph);
    graph_layout->addWidget(Label("labelDisplayGraphMethodTitle", QString::fromUtf8("ｸﾞﾗﾌ表示"), graph_tip, graph));
    graph_layout->addWidget(marvok::List("ComboDisplayGraphMethod", graph_tip, graph));
    display_layout->addWidget(graph);
    const QString line_tip = QString::fromUtf8("中心線/補助線の表示方法を設定");
    QGroupBox* lines = Frame("frameDisplayBasicLineMethod", "", display);
    auto* lines_layout = new QVBoxLayout(lines);
    lines_layout->addWidget(
        Label("labelDisplayBasicLineMethodTitle", QString::fromUtf8("中心線/補助線の表示"), line_tip, lines));
    lines_layout->addWidget(marvok::List("ComboDisplayBasicLineMethod", line_tip, lines));
    display_layout->addWidget(lines);
    layout->addWidget(display);

    // ---- The reference lines of numeric input -----------------------------------------------------
    const QString basic_tip = QString::fromUtf8("数値入力の基準線(点)を設定");
    QGroupBox* basic = Frame("frameBasicLine", basic_tip, this);
    auto* basic_layout = new QVBoxLayout(basic);
    basic_layout->addWidget(Label("LabelBasicLine", QString::fromUtf8("数値入力の基準線"), basic_tip, basic));
    // text_x_ and toolbar_x_ are null until this call fills them by reference; the next call does
    // the same for y.
    basic_layout->addWidget(Axis_Frame("X", text_x_, toolbar_x_));
    basic_layout->addWidget(Axis_Frame("Y", text_y_, toolbar_y_));
    layout->addWidget(basic);
    // The stretch takes the spare height, which keeps the groups packed at the top when the panel
    // is tall.
    layout->addStretch();
}

// Builds one axis block on a grid of three columns. The axis letter is part of the object names,
// so "X" yields "ComboBasicLineX" and "TextBasicLineX"; changing the letter or the pattern breaks
// lookups by name.
QGroupBox* Side_Panel::Axis_Frame(const QString& axis, QLineEdit*& text, QToolBar*& toolbar) {
    // Any axis other than "X" is worded as y.
    const QString word = axis == "X" ? QString::fromUtf8("(x座標)") : QString::fromUtf8("(y座標)");
    const QString set_tip = QString::fromUtf8("数値入力") + word + QString::fromUtf8("の基準線(点)を設定");
    const QString choose_tip = QString::fromUtf8("数値入力") + word + QString::fromUtf8("の基準線(点)を選択");
    const QString check_tip = QString::fromUtf8("数値入力") + word + QString::fromUtf8("の基準線(点)を確認/設定");
    QGroupBox* frame = Frame("frameBasicLine" + axis, set_tip, this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Label("LabelBasicLine" + axis, axis, choose_tip, frame), 0, 0);
    grid->addWidget(marvok::List("ComboBasicLine" + axis, choose_tip, frame), 0, 1, 1, 2);
    grid->addWidget(Label("LabelBasicLineOffset" + axis, QString::fromUtf8("加工原点からの距離"), check_tip, frame), 1, 0,
                    1, 3);
    // Assigns through the reference parameter, so this sets the panel's member, not a local.
    text = new QLineEdit(frame);
    text->setObjectName("TextBasicLine" + axis);
    text->setToolTip(check_tip);
    text->setAlignment(Qt::AlignRight);
    // The field covers columns 0 and 1, leaving column 2 for the unit label.
    grid->addWidget(text, 2, 0, 1, 2);
    grid->addWidget(Label("LabelBasicLine" + axis + "mm", QString::fromUtf8("[㎜]"), check_tip, frame), 2, 2);
    // The toolbar starts without actions; only its name and icon size are settled here.
    toolbar = new QToolBar(frame);
    toolbar->setObjectName("BasicLine" + axis + "Toolbar");
    toolbar->setIconSize(QSize(16, 16));
    grid->addWidget(toolbar, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

// The search goes through all nested frames and matches type as well as name: "labelSelectMethod"
// gives nullptr because it is a label, not a list.
QComboBox* Side_Panel::List(const QString& name) const { return findChild<QComboBox*>(name); }

}  // namespace marvok
