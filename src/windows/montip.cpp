#include "windows/montip.h"

#include "skin/skindraw.h"
#include "skin/textbox.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace tlv {

namespace {

constexpr QSize kTipSize{200, 140};

// A pale note card with a thin border and a rule under the date line.
QImage tipPicture() {
    QImage picture(kTipSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient paper(0, 0, 0, kTipSize.height());
    paper.setColorAt(0, QColor(0xFF, 0xFB, 0xE6));
    paper.setColorAt(1, QColor(0xFF, 0xEF, 0xC2));
    painter.fillRect(picture.rect(), paper);
    painter.setPen(QColor(0xC8, 0x96, 0x3C));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0xE2, 0xC0, 0x80));
    painter.drawLine(8, 25, kTipSize.width() - 9, 25);
    return picture;
}

} // namespace

TFormmontip::TFormmontip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      picture_(tipPicture()) {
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
    scalePicturesSmoothly(painter);
    painter.drawImage(0, 0, picture_);
}

} // namespace tlv
