/*
 * Lays out a small question dialog over the warning model given to it, which supplies the text and
 * takes the answer. Both buttons read the check box at the moment of the click and pass its state
 * to the model, but only the start button also closes the dialog itself.
 */
#include "main_window/ui/load_warning_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace marvok {

Load_Warning_Dialog::Load_Warning_Dialog(Marvok_Load_Warning& warning, QWidget* parent)
    : QDialog(parent), warning_(warning) {
    setObjectName("Marvok_Load_Warning");
    setWindowTitle("Marvok_Load_Warning");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName("frame_Marvok_Load_Warning");
    auto* frame_layout = new QVBoxLayout(frame);
    QString text = QString::fromStdString(Marvok_Load_Warning::Warning_Text());
    // A pair such as "a\r\nb" becomes "a\nb"; a line feed standing alone is left as it is.
    text.replace("\r\n", "\n");
    auto* label = new QLabel(text, frame);
    label->setObjectName("lab_Marvok_Load_Warning");
    frame_layout->addWidget(label);
    layout->addWidget(frame);
    check_ = new QCheckBox(QString::fromUtf8("今後、このﾒｯｾｰｼﾞを表示しない"), this);
    check_->setObjectName("check_Marvok_Load_Warning");
    check_->setToolTip(QString::fromUtf8("警告ﾒｯｾｰｼﾞの表示/非表示"));
    layout->addWidget(check_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    load_ = new QPushButton(QString::fromUtf8("起動する"), this);
    load_->setObjectName("cmd_Load");
    load_->setToolTip(QString::fromUtf8("本ﾌﾟﾛｸﾞﾗﾑを起動する"));
    exit_ = new QPushButton(QString::fromUtf8("起動しない"), this);
    exit_->setObjectName("cmd_Exit");
    exit_->setToolTip(QString::fromUtf8("本ﾌﾟﾛｸﾞﾗﾑを起動しない"));
    buttons->addWidget(load_);
    buttons->addWidget(exit_);
    layout->addLayout(buttons);
    // Enter starts the program unless the focus is on the other button.
    load_->setDefault(true);
    // The model handles the click first; accept() then ends the dialog with the Accepted result.
    connect(load_, &QPushButton::clicked, this, [this] {
        warning_.cmd_Load_Click(check_->isChecked());
        accept();
    });
    connect(exit_, &QPushButton::clicked, this, [this] { warning_.cmd_Exit_Click(check_->isChecked()); });
}

}  // namespace marvok
