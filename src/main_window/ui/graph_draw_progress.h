// The progress window of long pieces of work (the redraw and its grid, the
// job and NC file readers and writer): a title, the percentage done and a
// bar, over a background running from white at the top to black at the
// bottom. It is owned by the main window, shown without taking the focus,
// and a fresh one is made for every use.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "common/ports/services.h"

namespace marvok {

class GraphDrawProgress : public QWidget {
    Q_OBJECT
public:
    // Loads the window: owned by main_window, at the lower right of the main
    // window when that is maximised (clear of its vertical scroll bar,
    // vscrollbar_width_px wide), else at the lower right of the screen; the
    // bar at 0 and the number "0".
    GraphDrawProgress(QWidget* main_window, int vscrollbar_width_px);

    // A percentage 0..100 (more shows as 100), or below 0 to empty the bar
    // and hide the figures. Only a percentage other than the one shown
    // changes the window; the number is then repainted at once.
    void Set_GraphProgressBar(int16_t rate);

    QLabel* LabGraphDrawProgress() const { return label_; }
    QLabel* LabGraphDrawProgressNum() const { return number_; }
    QLabel* LabGraphDrawProgressPer() const { return percent_; }
    QProgressBar* GraphDrawProgressBar() const { return bar_; }
    // How often the number was repainted since loading.
    int Number_Repaints() const { return number_repaints_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Place(QWidget* main_window, int vscrollbar_width_px);

    QLabel* label_;
    QLabel* number_;
    QLabel* percent_;
    QProgressBar* bar_;
    int shown_number_ = 0;
    int number_repaints_ = 0;
};

// The main window's side of the progress window: shows a fresh window for
// each use, passes the label and the percentages on, and unloads it, which
// gives the numerical input palette the focus back. Reports while no window
// is shown are dropped.
class Graph_Draw_Progress_Host {
public:
    Graph_Draw_Progress_Host(QWidget* main_window, Services& s);
    ~Graph_Draw_Progress_Host();
    Graph_Draw_Progress_Host(const Graph_Draw_Progress_Host&) = delete;
    Graph_Draw_Progress_Host& operator=(const Graph_Draw_Progress_Host&) = delete;

    // The width of the main window's vertical scroll bar, for the placement.
    void Set_VScrollbar_Width_px(int pixels) { vscrollbar_width_px_ = pixels; }

    void Show(const std::string& label);
    void Set_Label(const std::string& label);
    void Set_Bar(int16_t rate);
    void Unload();

    // The window now shown, or null.
    GraphDrawProgress* Window() const { return window_; }

private:
    QWidget* main_window_;
    Services& s_;
    GraphDrawProgress* window_ = nullptr;
    int vscrollbar_width_px_ = 17;
};

}  // namespace marvok
