/*
 * Two small modal choosers. The group chooser lists the all-groups entry followed by the given
 * groups and keeps a parallel list of ids, so entry i has id ids_[i] and the all-groups entry
 * gives -1. The page jump chooser lists pages 1 to pages and gives back the chosen page number,
 * counted from 1.
 */
#include "organizer/contactchoosers.h"

#include "core/dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tlv {

TFormsetgroup::TFormsetgroup(const std::vector<ContactGroup>& groups, const QString& current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TFormsetgroup"));
    setWindowTitle(QStringLiteral("Tolvane-选择群组"));
    resize(222, 83);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(16, 12, 190, 24);
    SpeedButton1 = new QPushButton(QStringLiteral("确定"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(70, 48, 82, 26);
    ComboBox1->addItem(QString::fromUtf8(kAllGroups.data(), static_cast<qsizetype>(kAllGroups.size())));
    // -1 stands for the all-groups entry and keeps ids_ aligned index for index with the combo
    // box.
    ids_.push_back(-1);
    for (const ContactGroup& g : groups) {
        ComboBox1->addItem(QString::fromStdString(g.name));
        ids_.push_back(g.id);
    }
    // A current name missing from the list falls back to entry 0, all groups. result_ holds this
    // starting choice until OK is pressed.
    const int found = ComboBox1->findText(current);
    ComboBox1->setCurrentIndex(found < 0 ? 0 : found);
    result_ = ids_[static_cast<std::size_t>(ComboBox1->currentIndex())];
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        // max(0, …) keeps the index usable when the combo box has no current entry.
        result_ = ids_[static_cast<std::size_t>(std::max(0, ComboBox1->currentIndex()))];
        accept();
    });
    makeFixedDialog(this);
    centreOnScreen(this);
}

TFormcalljump::TFormcalljump(int pages, int current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormcalljump"));
    setWindowTitle(QStringLiteral("Tolvane通讯录--跳到指定页"));
    resize(209, 100);
    auto* label = new QLabel(QStringLiteral("跳到哪页?"), this);
    label->move(16, 14);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(16, 36, 177, 24);
    for (int p = 1; p <= pages; ++p) ComboBox1->addItem(QString::number(p));
    // The current page is clamped to 1..pages, then made 0-based: pages 5 with current 9 selects
    // index 4, page 5. max(1, pages) keeps the clamp range valid when pages is 0.
    ComboBox1->setCurrentIndex(std::clamp(current, 1, std::max(1, pages)) - 1);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(64, 68, 82, 26);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // The index is turned back into a page number counted from 1.
        chosen_ = ComboBox1->currentIndex() + 1;
        accept();
    });
    makeFixedDialog(this);
    centreOnScreen(this);
}

} // namespace tlv
