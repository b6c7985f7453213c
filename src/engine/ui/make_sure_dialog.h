// The edit confirmation window "確認": a fixed-size modal dialog whose
// sentences and vertical layout come from the engine (Make_Sure_Layout).
#pragma once

#include <QDialog>

#include "common/ports/make_sure_port.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace marvok {

class Make_Sure_Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Make_Sure_Dialog(QWidget* parent = nullptr);

    // Places and fills the controls and sizes the window.
    void Apply_Layout(const Make_Sure_Layout& layout);
    // How the window was closed, and whether the tick was set.
    Make_Sure_Answer Answer() const;

    // The window's outer height in twips counts the title bar and the
    // dialog frame of the window system the layout was designed on; Qt
    // sizes the client area, so that part is taken off.
    static constexpr int Non_Client_Height_twip = 375;
    static constexpr int Twips_Per_Pixel = 15;

    QGroupBox* frame_sure_message() const { return frame_sure_message_; }
    QLabel* GroupSureMessageMark() const { return target_.Mark; }
    QLabel* GroupSureMessage() const { return target_.Message; }
    QLabel* SureMessageEndPointAdjustMark() const { return end_side_.Mark; }
    QLabel* SureMessageEndPointAdjust() const { return end_side_.Message; }
    QLabel* SureMessageStartPointAdjustMark() const { return start_side_.Mark; }
    QLabel* SureMessageStartPointAdjust() const { return start_side_.Message; }
    QLabel* SureMessageElseMark() const { return general_.Mark; }
    QLabel* SureMessageElse() const { return general_.Message; }
    QGroupBox* frameConditionChange() const { return frameConditionChange_; }
    QLabel* labConditionChange() const { return labConditionChange_; }
    QCheckBox* CheckNotDisplay() const { return CheckNotDisplay_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Pair {
        QLabel* Mark = nullptr;
        QLabel* Message = nullptr;
        int Message_Height_twip = 0;
    };
    Pair Make_Pair(int top_twip, int message_height_twip, const char* tooltip);
    void Place_Pair(Pair& pair, const Make_Sure_Pair_Layout& layout);

    QGroupBox* frame_sure_message_ = nullptr;
    Pair target_, end_side_, start_side_, general_;
    QGroupBox* frameConditionChange_ = nullptr;
    QLabel* labConditionChange_ = nullptr;
    QCheckBox* CheckNotDisplay_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    Make_Sure_Choice choice_ = Make_Sure_Choice::Closed;
};

}  // namespace marvok
