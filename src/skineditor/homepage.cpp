// Ostrel's home page: the twelve kind buttons, the open button and the help texts.
#include "skineditor/editorkinds.h"
#include "skineditor/skineditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tlv {

namespace {

// Uses the view's size, so the bytes need no terminating zero.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The transparent-colour example: a card on a magenta ground, the same card cut, and the colour.
QPixmap cutExample(bool cut) {
    // ARGB32, so the cut example's transparent ground stays transparent, while the uncut one is
    // filled with the magenta that help item 2 shows as the transparent colour.
    QImage image(28, 20, QImage::Format_ARGB32);
    image.fill(cut ? Qt::transparent : QColor(255, 0, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 140, 220));
    p.drawRoundedRect(QRectF(2, 2, 24, 16), 6, 6);
    return QPixmap::fromImage(image);
}
QPixmap swatch(const QColor& colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    return pixmap;
}
// The text-background example: "文字" over a picture, without and with its background.
QPixmap textExample(bool withBackground) {
    // The gradient covers every pixel, so this format without alpha needs no clearing first.
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 40, 20);
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(250, 220, 150));
    p.fillRect(image.rect(), sky);
    // Only the second example gets the grey box behind the text.
    if (withBackground) p.fillRect(QRect(4, 3, 32, 14), QColor(0xD4, 0xD0, 0xC8));
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("文字"));
    return QPixmap::fromImage(image);
}

QLabel* pictureLabel(const QPixmap& pixmap, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

// Lays out caption and picture pairs in one row indented 16 pixels. The ")" closes the bracket the
// first caption opens, and the stretch keeps the row to the left.
QWidget* exampleLine(QWidget* parent, const std::vector<std::pair<QString, QPixmap>>& parts) {
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(16, 0, 0, 0);
    for (const auto& [caption, pixmap] : parts) {
        layout->addWidget(new QLabel(caption, line));
        layout->addWidget(pictureLabel(pixmap, line));
    }
    layout->addWidget(new QLabel(QStringLiteral(")"), line));
    layout->addStretch();
    return line;
}

} // namespace

// Adds the home tab to page1: on the left a column of kind buttons and the open button, on the
// right the group of help texts.
void TForm1::buildHomePage() {
    tabhome = new QWidget(page1);
    tabhome->setObjectName(QStringLiteral("tabhome"));
    page1->addTab(tabhome, QStringLiteral("主页"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("想做一个皮肤?"), tabhome));
    auto* buttons = new QGridLayout;
    int i = 0;
    // The buttons fill two columns in editorKinds order; the sixth (i = 5) goes to row 2, column
    // 1. Each is named "btn" plus its kind's key.
    for (const EditorKind& kind : editorKinds()) {
        auto* button = new QPushButton(text(kind.caption), tabhome);
        button->setObjectName(QStringLiteral("btn") + text(kind.key));
        buttons->addWidget(button, i / 2, i % 2);
        // The kind is copied into the lambda, so each button passes its own kind to newClicked.
        const SkinKind k = kind.kind;
        connect(button, &QPushButton::clicked, this, [this, k] { newClicked(k); });
        ++i;
    }
    left->addLayout(buttons);
    left->addSpacing(12);
    left->addWidget(new QLabel(QStringLiteral("想编辑现有皮肤?"), tabhome));
    BitBtn13 = new QPushButton(QStringLiteral("打开皮肤"), tabhome);
    BitBtn13->setObjectName(QStringLiteral("BitBtn13"));
    connect(BitBtn13, &QPushButton::clicked, this, &TForm1::openClicked);
    left->addWidget(BitBtn13);
    left->addStretch();

    auto* help = new QGroupBox(QStringLiteral("软件说明(使用前请先阅读)"), tabhome);
    auto* helpLayout = new QVBoxLayout(help);
    helpLayout->setSpacing(4);
    // The help texts mark their line breaks with '\r', and each one becomes '\n' before the text
    // goes into its label.
    auto item = [&](const QString& s) {
        auto* label = new QLabel(QString(s).replace('\r', '\n'), help);
        helpLayout->addWidget(label);
    };
    item(QStringLiteral(
        "<1>皮肤文件扩展名:   时钟 qsclock;日历 qsmon;信息栏 qsinfo;  \r硬盘空间 qsdir;内存情况 "
        "qsram;通讯录速览 qscall;\r壁纸控制 qspaper;天气预报 qswea;便条本 qsnote; \rCPU使用率 "
        "qscpu; 图标提示 qsicon;生活之友 qslife;"));
    item(QStringLiteral(
        "<2>所有皮肤的背景图片均以左上角第一个像素的颜色为透\r明色,图片中凡颜色为透明色的像素均会被除去."));
    // The transparent-colour example follows item 2, which it illustrates.
    helpLayout->addWidget(exampleLine(help, {{QStringLiteral("(如:原图:"), cutExample(false)},
                                             {QStringLiteral("除去后:"), cutExample(true)},
                                             {QStringLiteral("透明色:"), swatch(QColor(255, 0, 255))}}));
    item(QStringLiteral("<3>所有图片均要求为BMP格式,尺寸位置等数字单位为像素."));
    item(QStringLiteral("<4>背景图片最好不要超过400*300,不然会大大延长加载时间"));
    item(QStringLiteral("<5>本软件只能同时编辑一个皮肤文件,若要新建或打开皮肤,\r请先保存正在编辑的皮肤."));
    item(QStringLiteral(
        "<6>皮肤编辑中会有\"显示文字底色\"的复选框,选中后文字会显\r示底色,但是该底色在皮肤实际使用中不"
        "会出现,纯粹是为了方\r便皮肤的编辑."));
    // The text-background example follows item 6.
    helpLayout->addWidget(exampleLine(help, {{QStringLiteral("(如:无底色:"), textExample(false)},
                                             {QStringLiteral("有底色:"), textExample(true)}}));
    item(QStringLiteral("<9>请将皮肤文件放入Tolvane所在文件夹中的\"皮肤\"文件夹"));
    helpLayout->addStretch();

    auto* layout = new QHBoxLayout(tabhome);
    // Stretch factors 2 and 5 give the help box most of the width.
    layout->addLayout(left, 2);
    layout->addWidget(help, 5);
}

} // namespace tlv
