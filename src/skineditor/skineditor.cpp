#include "skineditor/skineditor.h"

#include "skineditor/editorkinds.h"
#include "skineditor/kindpage.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tlv {

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::size_t slot(SkinKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

TForm1::TForm1(std::unique_ptr<EditorDialogs> dialogs) : QWidget(nullptr), dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Tolvane-皮肤制作器"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(700, 450);

    RegisterSkinClasses();
    for (const EditorKind& kind : editorKinds()) skins_[slot(kind.kind)] = createSkin(kind.kind);

    page1 = new QTabWidget(this);
    page1->setObjectName(QStringLiteral("page1"));
    buildHomePage();
    for (const EditorKind& kind : editorKinds()) {
        auto* page = new KindPage(kind, skin(kind.kind), *dialogs_, page1);
        pages_[slot(kind.kind)] = page;
        const int tab = page1->addTab(page, text(kind.caption));
        page1->setTabVisible(tab, false);
        const SkinKind k = kind.kind;
        connect(page, &KindPage::redoClicked, this, [this, k] { startNew(k); });
        connect(page, &KindPage::saveClicked, this, [this, k] { saveClicked(k); });
        connect(page, &KindPage::closeClicked, this, [this, k] { closePage(k); });
        connect(page, &KindPage::edited, this, [this, k] { unsaved_[slot(k)] = true; });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page1);
    page1->setCurrentWidget(tabhome);

    // Both preview timers run from the start, whether their pages show or not.
    Timerclock.setObjectName(QStringLiteral("Timerclock"));
    Timercpu.setObjectName(QStringLiteral("Timercpu"));
    connect(&Timerclock, &QTimer::timeout, this, &TForm1::TimerclockTimer);
    connect(&Timercpu, &QTimer::timeout, this, &TForm1::TimercpuTimer);
    Timerclock.start(1000);
    Timercpu.start(1000);
    TimerclockTimer();
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        const QRect frame = frameGeometry();
        move(area.left() + (area.width() - frame.width()) / 2,
             area.top() + (area.height() - frame.height()) / 2 - 30);
    }
}

void TForm1::showOnly(SkinKind kind) {
    for (const EditorKind& k : editorKinds())
        page1->setTabVisible(page1->indexOf(page(k.kind)), k.kind == kind);
    page1->setCurrentWidget(page(kind));
}

void TForm1::startNew(SkinKind kind) {
    showOnly(kind);
    skin(kind) = createSkin(kind);
    unsaved_[slot(kind)] = false;
    page(kind)->showSkin();
}

bool TForm1::openFile(const QString& path) {
    const auto kind = editorKindOfFileName(QFileInfo(path).fileName().toStdString());
    if (!kind) return false;
    startNew(*kind);
    try {
        skin(*kind) = loadAnySkin(path.toStdString());
    } catch (const std::exception& error) {
        // The page stays on the fresh skin it was reset to; nothing half-read is kept.
        dialogs_->showError(this, QString::fromUtf8(error.what()));
        return false;
    }
    page(*kind)->showSkin();
    return true;
}

bool TForm1::saveTo(SkinKind kind, const QString& path) {
    AnySkin& s = skin(kind);
    // The wallpaper frames are places and sizes only; their pictures are never stored.
    if (auto* paper = std::get_if<tqspaper>(&s)) {
        paper->nextFrame.picture = {};
        paper->afterNextFrame.picture = {};
    }
    try {
        saveAnySkin(path.toStdString(), s);
    } catch (const std::exception& error) {
        dialogs_->showError(this, QString::fromUtf8(error.what()));
        return false;
    }
    unsaved_[slot(kind)] = false;
    return true;
}

void TForm1::saveClicked(SkinKind kind) {
    const auto file = dialogs_->saveSkinFile(this, text(editorKind(kind).extension));
    if (file) saveTo(kind, *file);
}

void TForm1::closePage(SkinKind kind) {
    page1->setTabVisible(page1->indexOf(page(kind)), false);
    page1->setCurrentWidget(tabhome);
}

void TForm1::openClicked() {
    if (const auto file = dialogs_->openSkinFile(this)) openFile(*file);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Leaving without a word would lose a person's work: every changed skin is offered for saving.
    for (const EditorKind& kind : editorKinds()) {
        if (!unsaved(kind.kind)) continue;
        const auto answer = dialogs_->askYesNoCancel(
            this, QStringLiteral("\"%1\"皮肤已修改,是否保存?").arg(text(kind.caption)));
        if (answer == EditorDialogs::Answer::cancel) return event->ignore();
        if (answer == EditorDialogs::Answer::no) continue;
        const auto file = dialogs_->saveSkinFile(this, text(kind.extension));
        if (!file || !saveTo(kind.kind, *file)) return event->ignore();
    }
    event->accept();
}

void TForm1::TimerclockTimer() {
    const QTime now = QTime::currentTime();
    PreviewState& state = page(SkinKind::clock)->previewState();
    state.hour = now.hour();
    state.minute = now.minute();
    state.second = now.second();
    if (page1->currentWidget() == page(SkinKind::clock)) page(SkinKind::clock)->refreshPreview();
}

void TForm1::TimercpuTimer() {
    page(SkinKind::cpu)->previewState().cpuStep = QRandomGenerator::global()->bounded(11);
    if (page1->currentWidget() == page(SkinKind::cpu)) page(SkinKind::cpu)->refreshPreview();
}

} // namespace tlv
