/*
 * Builds a fixed-size dialog with two drive combo boxes, both filled from one currentDrives()
 * snapshot and preselected from curuser.dir1 and dir2. The OK button writes the picked letters
 * back as drive roots and asks for the settings to be saved.
 */
#include "monitors/setdirform.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "monitors/disks.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tlv {

TFormsetdir::TFormsetdir(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Formsetdir"));
    setWindowTitle(QStringLiteral("更改显示硬盘"));
    setWindowIcon(programIcon());
    resize(260, 120);

    const std::vector<Drive> drives = currentDrives();
    auto row = [&](const char* labelName, const QString& caption, const char* comboName, int y,
                   const std::string& chosen) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setGeometry(16, y, 50, 24);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(comboName));
        combo->setGeometry(70, y, 174, 24);
        for (const Drive& d : drives)
            combo->addItem(
                QStringLiteral("%1: %2").arg(QChar(d.letter), QString::fromStdString(d.mountPoint)),
                QChar(d.letter));
        // Matching uses the first letter of the stored path, uppercased: a stored "d:\\" selects
        // the item whose data is 'D', an empty path looks for 'C', and a letter no longer listed
        // falls back to the first item.
        const int at = combo->findData(QChar(chosen.empty() ? 'C' : QChar(chosen.front()).toUpper()));
        combo->setCurrentIndex(at < 0 ? 0 : at);
        return combo;
    };
    DriveComboBox1 = row("Label1", QStringLiteral("硬盘一"), "DriveComboBox1", 14, curuser.dir1);
    DriveComboBox2 = row("Label2", QStringLiteral("硬盘二"), "DriveComboBox2", 46, curuser.dir2);
    SpeedButton1 = new QPushButton(QStringLiteral("确定"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(90, 82, 80, 28);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormsetdir::SpeedButton1Click);

    makeFixedDialog(this);
    centreOnScreen(this);
}

void TFormsetdir::SpeedButton1Click() {
    auto drive = [](QComboBox* combo) {
        // The item data holds the letter, so 'E' becomes "E:\\".
        return combo->currentData().toChar().toLatin1() + std::string(":\\");
    };
    // With no drives listed the stored values are left alone; both combos hold the same list, so
    // checking one covers both.
    if (DriveComboBox1->count() > 0) {
        curuser.dir1 = drive(DriveComboBox1);
        curuser.dir2 = drive(DriveComboBox2);
        requestSettingsSave();
    }
    accept();
}

} // namespace tlv
