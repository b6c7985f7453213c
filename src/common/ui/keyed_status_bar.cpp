#include "common/ui/keyed_status_bar.h"

#include <QHBoxLayout>

namespace marvok {

Keyed_Status_Bar::Keyed_Status_Bar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

void Keyed_Status_Bar::Add_Panel(const QString& key, bool stretch) {
    if (panels_.contains(key)) return;
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    Panel panel;
    panel.Picture = new QLabel(box);
    panel.Picture->setFixedSize(16, 16);
    panel.Text = new QLabel(box);
    layout->addWidget(panel.Picture);
    layout->addWidget(panel.Text, 1);
    addPermanentWidget(box, stretch ? 1 : 0);
    panels_.insert(key, panel);
}

void Keyed_Status_Bar::Set_Image(const QString& key, const QPixmap& image) { images_.insert(key, image); }

void Keyed_Status_Bar::Set_Panel(const QString& key, const QString& text, const QString& picture_key) {
    auto it = panels_.find(key);
    if (it == panels_.end()) return;
    it->Text->setText(text);
    it->Picture_Key = picture_key;
    it->Picture->setPixmap(images_.value(picture_key));
}

void Keyed_Status_Bar::Set_Panel_Minimum_Text(const QString& key, const QString& sample) {
    auto it = panels_.find(key);
    if (it == panels_.end()) return;
    it->Text->setMinimumWidth(it->Text->fontMetrics().horizontalAdvance(sample) + 4);
}

void Keyed_Status_Bar::Set_Panel_ToolTip(const QString& key, const QString& tip) {
    auto it = panels_.find(key);
    if (it == panels_.end()) return;
    it->Picture->setToolTip(tip);
    it->Text->setToolTip(tip);
}

QString Keyed_Status_Bar::Panel_ToolTip(const QString& key) const {
    const auto it = panels_.constFind(key);
    return it == panels_.constEnd() ? QString() : it->Text->toolTip();
}

QString Keyed_Status_Bar::Panel_Text(const QString& key) const {
    const auto it = panels_.constFind(key);
    return it == panels_.constEnd() ? QString() : it->Text->text();
}

QString Keyed_Status_Bar::Panel_Picture_Key(const QString& key) const {
    const auto it = panels_.constFind(key);
    return it == panels_.constEnd() ? QString() : it->Picture_Key;
}

QLabel* Keyed_Status_Bar::Panel_Picture(const QString& key) const {
    const auto it = panels_.constFind(key);
    return it == panels_.constEnd() ? nullptr : it->Picture;
}

}  // namespace marvok
