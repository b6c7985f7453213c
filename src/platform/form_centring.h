// Centring a dialog or viewer when its window is created: in the main
// window's inner area while the main window is maximised, otherwise on the
// screen. A window that is minimised or maximised is left where it is.
#pragma once

class QWidget;

namespace marvok {

void Centre_Form(QWidget& form, const QWidget* main_window);

}  // namespace marvok
