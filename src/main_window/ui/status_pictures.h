// The pictures of the status bar's panels, by their keys: "Mouse" (the
// pointer's position), "Hint", "Wait" (drawing) and "No_Picture".
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace marvok {

QStringList Status_Picture_Keys();
QPixmap Status_Picture(const QString& key);

}  // namespace marvok
