// The coordinates palette's four boxes: the laser position (the end point of
// the step the numerical input palette was last filled from) and the
// pointer's position over the work area, each as Numerical_To_String writes
// millimetres. Nothing reads them back; the window shows them.
#pragma once

#include <functional>
#include <string>

namespace marvok {

class Coordinates_Form_Texts {
public:
    const std::string& XLaserPosition() const { return x_laser_; }
    const std::string& YLaserPosition() const { return y_laser_; }
    const std::string& XMousePointer() const { return x_pointer_; }
    const std::string& YMousePointer() const { return y_pointer_; }

    void Set_LaserPosition(std::string x, std::string y) {
        x_laser_ = std::move(x);
        y_laser_ = std::move(y);
        Changed();
    }
    void Set_MousePointer(std::string x, std::string y) {
        x_pointer_ = std::move(x);
        y_pointer_ = std::move(y);
        Changed();
    }

    // Runs after every change, so the window can show it.
    void Set_Changed_Listener(std::function<void()> listener) { changed_ = std::move(listener); }

private:
    void Changed() const {
        if (changed_) changed_();
    }
    std::string x_laser_, y_laser_, x_pointer_, y_pointer_;
    std::function<void()> changed_;
};

}  // namespace marvok
