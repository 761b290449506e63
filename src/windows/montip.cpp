#include "windows/montip.h"

#include "skin/textbox.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace tlv {

namespace {

constexpr QSize kTipSize{200, 140};

// A pale note card with a thin border and a rule under the date line. Drawn at each paint, not
// kept as a picture: the tip shows seldom, and its picture was 112 kB held for the whole run.
void paintCard(QPainter& painter) {
    const QRect card(QPoint(0, 0), kTipSize);
    QLinearGradient paper(0, 0, 0, kTipSize.height());
    paper.setColorAt(0, QColor(0xFF, 0xFB, 0xE6));
    paper.setColorAt(1, QColor(0xFF, 0xEF, 0xC2));
    painter.fillRect(card, paper);
    painter.setPen(QColor(0xC8, 0x96, 0x3C));
    painter.drawRect(card.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0xE2, 0xC0, 0x80));
    painter.drawLine(8, 25, kTipSize.width() - 9, 25);
}

} // namespace

TFormmontip::TFormmontip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("TFormmontip"));
    setWindowTitle(QStringLiteral("日历提示")); // never shown; names the tip for tools
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kTipSize);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 8);
    Label2 = new TTextBox(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 27, 184, 105);
}

void TFormmontip::showAt(const QString& dateLine, const QStringList& lines, QPoint at) {
    Label1->setText(dateLine);
    Label1->adjustSize();
    // The lines start with an empty one, as the tip has always shown them.
    Label2->setText(lines.isEmpty() ? QString() : QStringLiteral("\n") + lines.join(QLatin1Char('\n')));
    move(at);
    show();
    raise();
}

void TFormmontip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCard(painter);
}

} // namespace tlv
