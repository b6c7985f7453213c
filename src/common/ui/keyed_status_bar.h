// A status bar whose panels are found by key, each a small picture and a
// text, with the pictures taken by key from an image list. The main window's
// comment panel ("Marvok_comment") shows hints this way.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QString>

namespace marvok {

class Keyed_Status_Bar : public QStatusBar {
    Q_OBJECT
public:
    explicit Keyed_Status_Bar(QWidget* parent = nullptr);

    // Appends a panel; a stretching panel takes the room left over.
    void Add_Panel(const QString& key, bool stretch = false);
    // The image list the panels' pictures come from.
    void Set_Image(const QString& key, const QPixmap& image);

    // Sets a panel's text and picture; an unknown picture key shows none.
    void Set_Panel(const QString& key, const QString& text, const QString& picture_key);
    QString Panel_Text(const QString& key) const;
    // Keeps the panel wide enough for the sample text, so a readout that
    // changes on every pointer move neither clips nor shifts its neighbours.
    void Set_Panel_Minimum_Text(const QString& key, const QString& sample);
    QString Panel_Picture_Key(const QString& key) const;
    QLabel* Panel_Picture(const QString& key) const;
    // The tool tip shown over a panel's picture and text.
    void Set_Panel_ToolTip(const QString& key, const QString& tip);
    QString Panel_ToolTip(const QString& key) const;

private:
    struct Panel {
        QLabel* Picture = nullptr;
        QLabel* Text = nullptr;
        QString Picture_Key;
    };
    QHash<QString, Panel> panels_;
    QHash<QString, QPixmap> images_;
};

}  // namespace marvok
