#include "organizer/showtipform.h"

#include "core/dialogs.h"
#include "skin/textbox.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace tlv {

TFormshowtip::TFormshowtip(const QString& memo, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Formshowtip"));
    setWindowTitle(QStringLiteral("Tolvane提醒您"));
    resize(330, 144);

    Label1 = new TTextBox(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 8, 318, 92);
    Label1->setAlignment(Qt::AlignCenter);
    QFont font;
    // The face the memo was designed for, then any Song face the desktop maps it to.
    font.setFamilies({QStringLiteral("宋体-方正超大字符集"), QStringLiteral("宋体")});
    font.setPixelSize(16);
    Label1->setFont(font);
    Label1->setText(memo);

    Button1 = new QPushButton(QStringLiteral("好,我知道了"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(104, 102, 129, 38);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    makeFixedDialog(this, Qt::WindowStaysOnTopHint);
    centreOnScreen(this);
}

QList<TFormshowtip*> TFormshowtip::openMemos() {
    QList<TFormshowtip*> open;
    // Top-level widgets come in no set order; the memos' chain of parents gives it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* memo = qobject_cast<TFormshowtip*>(w); memo && memo->isVisible()) open << memo;
    std::sort(open.begin(), open.end(),
              [](TFormshowtip* a, TFormshowtip* b) { return a->order_ < b->order_; });
    return open;
}

void TFormshowtip::showMemo(const std::string& memo, std::function<void()> closed) {
    // No exec(): a loop waiting here would hold the timer's handler that asked for the memo, and
    // Qt fires no timer again while its handler runs, so every later check would be lost.
    const QList<TFormshowtip*> open = openMemos();
    auto* popup = new TFormshowtip(QString::fromStdString(memo), open.isEmpty() ? nullptr : open.last());
    static quint64 shown = 0;
    popup->order_ = ++shown;
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &QDialog::finished, popup, [closed = std::move(closed)] {
        if (closed) closed();
    });
    popup->open();
}

void TFormshowtip::paintEvent(QPaintEvent*) {
    // A sheet of warm note paper with faint ruled lines about one memo line apart, placed so
    // a centred memo of one or three lines sits between them instead of being struck through.
    QPainter painter(this);
    QLinearGradient paper(0, 0, 0, height());
    paper.setColorAt(0, QColor(255, 250, 220));
    paper.setColorAt(1, QColor(250, 228, 170));
    painter.fillRect(rect(), paper);
    painter.setPen(QColor(230, 205, 150));
    for (int y = 21; y < 100; y += 22) painter.drawLine(12, y, width() - 12, y);
    painter.setPen(QColor(200, 90, 60));
    painter.drawLine(24, 0, 24, height());
}

} // namespace tlv
