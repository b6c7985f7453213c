// The main toolbar's customise dialog: the toolbar's buttons by description,
// each checked while it is on the toolbar, with buttons to move the chosen
// one and to put back the toolbar as the program defines it.
#pragma once

#include <QDialog>

#include "main_window/toolbars/toolbar_customise.h"

class QListWidget;
class QPushButton;

namespace marvok {

class Customise_Dialog : public QDialog {
    Q_OBJECT
public:
    Customise_Dialog(const std::vector<std::string>& arrangement, QWidget* parent = nullptr);

    Toolbar_Customise_Model& Model() { return model_; }
    QListWidget* List() const { return list_; }
    QPushButton* Up_Button() const { return up_; }
    QPushButton* Down_Button() const { return down_; }
    QPushButton* Reset_Button() const { return reset_; }

private:
    void Fill(int current);
    void Move(bool up);

    Toolbar_Customise_Model model_;
    QListWidget* list_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* reset_;
    bool filling_ = false;
};

}  // namespace marvok
