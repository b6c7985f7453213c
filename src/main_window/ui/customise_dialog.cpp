/*
 * Shows a toolbar arrangement as a checkable list and lets the user tick, move and reset its
 * entries. The dialog edits its own model_, so Cancel has nothing to undo, and after OK the result
 * can be read from the model. Row i of the list stands for entry i of the model: a tick goes
 * straight to the model, while a move or reset changes the model first and then rebuilds the list.
 */
#include "main_window/ui/customise_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/toolbars/command_state.h"
#include "main_window/toolbars/toolbar_catalogue.h"

namespace marvok {

Customise_Dialog::Customise_Dialog(const std::vector<std::string>& arrangement, QWidget* parent)
    : QDialog(parent), model_(arrangement) {
    setObjectName("Customise_Dialog");
    setWindowTitle("ﾂｰﾙﾊﾞｰの変更");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("ﾂｰﾙﾊﾞｰのﾎﾞﾀﾝ(ﾁｪｯｸしたﾎﾞﾀﾝを表示します):", this));
    auto* row = new QHBoxLayout();
    list_ = new QListWidget(this);
    list_->setObjectName("List");
    list_->setMinimumSize(340, 420);
    row->addWidget(list_, 1);
    auto* side = new QVBoxLayout();
    up_ = new QPushButton("上へ移動(&U)", this);
    down_ = new QPushButton("下へ移動(&D)", this);
    reset_ = new QPushButton("ﾘｾｯﾄ(&R)", this);
    for (QPushButton* b : {up_, down_, reset_}) side->addWidget(b);
    side->addStretch();
    row->addLayout(side);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Cancel)->setText("ｷｬﾝｾﾙ");
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(up_, &QPushButton::clicked, this, [this] { Move(true); });
    connect(down_, &QPushButton::clicked, this, [this] { Move(false); });
    connect(reset_, &QPushButton::clicked, this, [this] {
        model_.Reset();
        Fill(0);
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Fill changes items that are already in the list, which raises itemChanged. Without this
        // return, the signal from setIcon would arrive before the check state is set and mark a
        // shown entry hidden.
        if (filling_) return;
        model_.Set_Shown(static_cast<std::size_t>(list_->row(item)), item->checkState() == Qt::Checked);
    });
    Fill(0);
}

void Customise_Dialog::Fill(int current) {
    filling_ = true;
    list_->clear();
    for (const Customise_Entry& e : model_.Entries()) {
        auto* item = new QListWidgetItem(QString::fromStdString(Toolbar_Customise_Model::Entry_Text(e)), list_);
        if (const Toolbar_Button* b = Find_Toolbar_Button(e.Key))
            item->setIcon(QIcon(QStringLiteral(":/toolbar/") + QString::fromStdString(b->Image_Key)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(e.Shown ? Qt::Checked : Qt::Unchecked);
    }
    list_->setCurrentRow(current);
    filling_ = false;
}

void Customise_Dialog::Move(bool up) {
    const int row = list_->currentRow();
    // currentRow() is -1 when no row is chosen, which must not become an unsigned index.
    if (row < 0) return;
    const std::size_t at = static_cast<std::size_t>(row);
    // The model returns the entry's new place, so the selection follows it: moving row 3 up
    // selects row 2, and moving row 0 up keeps row 0.
    Fill(static_cast<int>(up ? model_.Move_Up(at) : model_.Move_Down(at)));
}

}  // namespace marvok
