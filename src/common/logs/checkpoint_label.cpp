#include "common/logs/checkpoint_label.h"

namespace marvok {

std::string Checkpoint_Label(std::string_view procedure_label, int checkpoint) {
    std::string label(procedure_label);
    label += " (";
    label += static_cast<char>('0' + checkpoint / 10 % 10);
    label += static_cast<char>('0' + checkpoint % 10);
    label += ')';
    return label;
}

}  // namespace marvok
