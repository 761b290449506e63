/*
 * Shows physical memory, swap and commit figures as a text and a bar per row. The constructor
 * creates six labels and three bars, and readSkin stores the skin that placeControls positions
 * them from. Each timer tick reads the figures through readMemoryFigures and passes them to
 * showFigures.
 */
#include "monitors/ramwindow.h"

#include "core/settings.h"
#include "monitors/memory.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "skin/skinpicture.h"

#include <QProgressBar>

namespace tlv {

namespace {

QProgressBar* makeBar(QWidget* parent, const char* name) {
    // Range 0 to 100 matches memoryPercent; mouse events pass through the bar to the widgets under
    // it, and no text is drawn on it.
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bar;
}

// No border and no inner margin: only the filled part in the skin's colour.
void applyBarStyle(QProgressBar* bar, const SkinProgressBar& style) {
    // Position and size come from the skin; raise keeps the bar above its sibling widgets.
    bar->setGeometry(style.left, style.top, style.width, style.height);
    // QColor::name gives the #rrggbb form that the style sheet takes.
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: 0; background: transparent; }"
                                      "QProgressBar::chunk { background: %1; }")
                           .arg(skinColor(style.barColor).name()));
    bar->raise();
}

} // namespace

TFormfuram::TFormfuram(FloatingWindows& host, Flags flags) : TFloatingWindow(WindowKey::ram, host, flags) {
    // The first three labels are captions that stay; the three figure placeholders are replaced at
    // the first tick that reads memory.
    Labelwuli = makeSkinLabel(this, "Labelwuli", QStringLiteral("物理内存"));
    Labelfenye = makeSkinLabel(this, "Labelfenye", QStringLiteral("分页文件"));
    Labelxuni = makeSkinLabel(this, "Labelxuni", QStringLiteral("虚拟内存"));
    Labelwuli2 = makeSkinLabel(this, "Labelwuli2", QStringLiteral("1024/1024M"));
    Labelfenye2 = makeSkinLabel(this, "Labelfenye2", QStringLiteral("1024/1024M"));
    Labelxuni2 = makeSkinLabel(this, "Labelxuni2", QStringLiteral("1024/1024M"));
    wulibar = makeBar(this, "wulibar");
    fenyebar = makeBar(this, "fenyebar");
    xunibar = makeBar(this, "xunibar");
}

Image TFormfuram::readSkin(const std::filesystem::path& file) {
    tqsram skin = loadSkin<tqsram>(file);
    Image background = takePicture(skin.background.picture);
    skin_ = std::move(skin);
    return background;
}

void TFormfuram::placeControls() {
    applyLabelStyle(Labelwuli, skin_.physicalCaption);
    applyLabelStyle(Labelfenye, skin_.pageFileCaption);
    applyLabelStyle(Labelxuni, skin_.virtualCaption);
    applyLabelStyle(Labelwuli2, skin_.physicalFigures);
    applyLabelStyle(Labelfenye2, skin_.pageFileFigures);
    applyLabelStyle(Labelxuni2, skin_.virtualFigures);
    applyBarStyle(wulibar, skin_.physicalBar);
    applyBarStyle(fenyebar, skin_.pageFileBar);
    applyBarStyle(xunibar, skin_.virtualBar);
}

int TFormfuram::timerInterval() const {
    return RefreshIntervalMs(curuser, &tuser::ramsec);
}

void TFormfuram::TimerTimer() {
    // When the figures cannot be read, the last ones stay on screen.
    if (const auto figures = readMemoryFigures()) showFigures(*figures);
}

void TFormfuram::showFigures(const MemoryFigures& figures) {
    // Each row refers to members of figures; the initializer list lives until the loop ends.
    struct Row {
        const MemoryAmount& amount;
        QLabel* text;
        QProgressBar* bar;
    };
    for (const Row& row :
         {Row{figures.physical, Labelwuli2, wulibar}, Row{figures.pageFile, Labelfenye2, fenyebar},
          Row{figures.virtualMemory, Labelxuni2, xunibar}}) {
        setLabelText(row.text, QString::fromStdString(memoryText(row.amount)));
        const int percent = memoryPercent(row.amount);
        // An unchanged percent skips setValue and the repaint; the text was already set above.
        if (row.bar->value() == percent) continue;
        row.bar->setValue(percent);
        // QProgressBar repaints only for changes of a whole chunk's width: 11 % to 15 % kept the
        // old bar on screen while the figure beside it moved on.
        row.bar->update();
    }
}

} // namespace tlv
