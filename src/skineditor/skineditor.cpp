/*
 * Runs the editor window. Construction creates one skin per kind and puts each kind's KindPage in
 * a hidden tab of page1, wiring the page's buttons to lambdas that carry its kind. Skins, pages
 * and file paths sit in arrays indexed by the kind's value, so a page always edits the skin in its
 * slot. Each flow that replaces or leaves a skin calls settle first, which may save. Two
 * one-second timers feed the clock and CPU previews.
 */
#include "skineditor/skineditor.h"

#include "skineditor/editorkinds.h"
#include "skineditor/kindpage.h"

#include "platform/programchannel.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tlv {

namespace {

// A string_view need not end in a terminator, so its size is passed explicitly.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::size_t slot(SkinKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

TForm1::TForm1(std::unique_ptr<EditorDialogs> dialogs)
    : QWidget(nullptr), dialogs_(std::move(dialogs)), programFolder_(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Tolvane-皮肤制作器"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(700, 450);

    RegisterSkinClasses();
    // Skins exist before the pages, which get a reference into skins_. The array never moves, so
    // later assignments to a slot reach the same page.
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
        // k is captured by value so each page's buttons act on its own kind.
        connect(page, &KindPage::redoClicked, this, [this, k] { newClicked(k); });
        connect(page, &KindPage::saveClicked, this, [this, k] { save(k); });
        connect(page, &KindPage::saveAsClicked, this, [this, k] { saveAs(k); });
        connect(page, &KindPage::closeClicked, this, [this, k] { closePage(k); });
        connect(page, &KindPage::tryClicked, this, [this, k] { tryOnDesktop(k); });
        connect(&page->history(), &QUndoStack::cleanChanged, this, &TForm1::updateTitle);
    }
    // The keys act on the page shown.
    auto action = [this](const QString& caption, QList<QKeySequence> keys, auto handler) {
        auto* a = new QAction(caption, this);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    undoAction = action(QStringLiteral("撤销"), {QKeySequence::Undo}, [this] {
        if (KindPage* p = currentPage()) p->history().undo();
    });
    redoAction =
        action(QStringLiteral("恢复"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, [this] {
                   if (KindPage* p = currentPage()) p->history().redo();
               });
    saveAction = action(QStringLiteral("保存"), {QKeySequence::Save}, [this] {
        if (KindPage* p = currentPage()) save(p->kind().kind);
    });
    connect(page1, &QTabWidget::currentChanged, this, &TForm1::updateTitle);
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
    // Called once now so the clock state holds the current time before the first tick.
    TimerclockTimer();
}

// Disconnecting first means no history signal reaches updateTitle once this window's members are
// destroyed.
TForm1::~TForm1() {
    // The pages' histories go with the pages, after this window's own parts.
    for (KindPage* page : pages_) page->history().disconnect(this);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show centres the window; later shows keep wherever it was moved.
    if (placed_) return;
    placed_ = true;
    // Centred on the screen, then 30 pixels higher. For example, a 1920×1080 screen and a 710×480
    // frame give x 605 and y 270.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        const QRect frame = frameGeometry();
        move(area.left() + (area.width() - frame.width()) / 2,
             area.top() + (area.height() - frame.height()) / 2 - 30);
    }
}

void TForm1::showOnly(SkinKind kind) {
    // Only this kind's tab stays visible; the home tab is not among the kinds and is left as it
    // is.
    for (const EditorKind& k : editorKinds())
        page1->setTabVisible(page1->indexOf(page(k.kind)), k.kind == kind);
    shown_ = kind;
    page1->setCurrentWidget(page(kind));
}

KindPage* TForm1::currentPage() const {
    return qobject_cast<KindPage*>(page1->currentWidget());
}

bool TForm1::unsaved(SkinKind kind) const {
    return page(kind)->unsaved();
}

void TForm1::startNew(SkinKind kind) {
    showOnly(kind);
    // Assigned into the existing slot, so the page's reference stays valid before it is told to
    // show the skin.
    skin(kind) = createSkin(kind);
    files_[slot(kind)].clear();
    page(kind)->showSkin();
    updateTitle();
}

bool TForm1::settle(SkinKind kind) {
    if (!unsaved(kind)) return true;
    const auto answer = dialogs_->askYesNoCancel(
        this, QStringLiteral("\"%1\"皮肤已修改,是否保存?").arg(text(editorKind(kind).caption)));
    if (answer == EditorDialogs::Answer::cancel) return false;
    // Yes saves, and a failed save counts as a cancel. No lets the edits be discarded.
    return answer == EditorDialogs::Answer::no || save(kind);
}

void TForm1::newClicked(SkinKind kind) {
    // The page shown is left and the kind's skin replaced: both are offered for saving first.
    if (shown_ && *shown_ != kind && !settle(*shown_)) return;
    if (settle(kind)) startNew(kind);
}

bool TForm1::openFile(const QString& path) {
    // The kind comes from the file name alone; an unknown name returns false before anything is
    // reset.
    const auto kind = editorKindOfFileName(QFileInfo(path).fileName().toStdString());
    if (!kind) return false;
    // The page is reset before reading. openFile asks nothing itself; openClicked settles both
    // kinds before calling it.
    startNew(*kind);
    try {
        skin(*kind) = loadAnySkin(path.toStdString());
    } catch (const std::exception& error) {
        // The page stays on the fresh skin it was reset to; nothing half-read is kept.
        dialogs_->showError(this, QString::fromUtf8(error.what()));
        return false;
    }
    files_[slot(*kind)] = path;
    page(*kind)->showSkin();
    updateTitle();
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
    // The path and saved mark change only on success; a failed write leaves both as they were.
    files_[slot(kind)] = path;
    page(kind)->markSaved();
    updateTitle();
    return true;
}

bool TForm1::tryOnDesktop(SkinKind kind) {
    // A private folder (0700) of this run, removed when Ostrel ends; Tolvane keeps its own copy.
    if (!tryFolder_) tryFolder_ = std::make_unique<QTemporaryDir>();
    const QString file = tryFolder_->filePath(QStringLiteral("try") + text(editorKind(kind).extension));
    try {
        // Thrown inside the try so a bad folder reaches the same error dialog as a failed write.
        if (!tryFolder_->isValid()) throw std::runtime_error("无法建立临时文件夹");
        saveAnySkin(file.toStdString(), skin(kind));
    } catch (const std::exception& error) {
        dialogs_->showError(this, QStringLiteral("无法在桌面上试用:") + QString::fromUtf8(error.what()));
        return false;
    }
    const ChannelAnswer answer =
        askRunningProgram(programFolder_.toStdString(), "try-skin " + file.toStdString());
    // answered is false when no program replied; only the reply "ok" counts as taken.
    if (!answer.answered) {
        dialogs_->showError(this, QStringLiteral("Tolvane没有运行,无法在桌面上试用。请先启动Tolvane。"));
        return false;
    }
    if (answer.reply != "ok") {
        // A leading "error " (six characters) is stripped, so "error bad size" shows "bad size";
        // any other reply is shown whole.
        const std::string reason = answer.reply.starts_with("error ") ? answer.reply.substr(6) : answer.reply;
        dialogs_->showError(this,
                            QStringLiteral("Tolvane没有接受这个皮肤:") + QString::fromStdString(reason));
        return false;
    }
    return true;
}

bool TForm1::save(SkinKind kind) {
    // A skin never saved or opened has no file yet and goes through the save dialog.
    if (fileOf(kind).isEmpty()) return saveAs(kind);
    return saveTo(kind, fileOf(kind));
}

bool TForm1::saveAs(SkinKind kind) {
    const auto file = dialogs_->saveSkinFile(this, text(editorKind(kind).extension));
    return file && saveTo(kind, *file);
}

// "Tolvane-皮肤制作器 - name.qsclock*": the file of the page shown, with a mark while it has
// unsaved edits; the caption alone on the home page.
void TForm1::updateTitle() {
    const KindPage* shown = currentPage();
    if (!shown) {
        setWindowTitle(QStringLiteral("Tolvane-皮肤制作器"));
        setWindowModified(false);
        return;
    }
    const SkinKind kind = shown->kind().kind;
    const QString name = fileOf(kind).isEmpty() ? QStringLiteral("未命名") + text(editorKind(kind).extension)
                                                : QFileInfo(fileOf(kind)).fileName();
    // Qt shows the [*] mark only while windowModified is true.
    setWindowTitle(QStringLiteral("Tolvane-皮肤制作器 - %1[*]").arg(name));
    setWindowModified(shown->unsaved());
}

void TForm1::closePage(SkinKind kind) {
    // Only the tab is hidden; the skin, its edits and its file stay, and the home tab is shown.
    page1->setTabVisible(page1->indexOf(page(kind)), false);
    if (shown_ == kind) shown_.reset();
    page1->setCurrentWidget(tabhome);
}

void TForm1::openClicked() {
    const auto file = dialogs_->openSkinFile(this);
    if (!file) return;
    const auto kind = editorKindOfFileName(QFileInfo(*file).fileName().toStdString());
    if (!kind) return;
    if (shown_ && *shown_ != *kind && !settle(*shown_)) return;
    if (settle(*kind)) openFile(*file);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Leaving without a word would lose a person's work: every changed skin is offered for saving.
    for (const EditorKind& kind : editorKinds()) {
        // Hidden kinds are asked too. The first cancel ignores the close, and later kinds are not
        // asked.
        if (!settle(kind.kind)) return event->ignore();
    }
    event->accept();
}

void TForm1::TimerclockTimer() {
    const QTime now = QTime::currentTime();
    // Updated on every tick whether the clock page shows or not; the picture is redrawn only while
    // it is the current tab.
    PreviewState& state = page(SkinKind::clock)->previewState();
    state.hour = now.hour();
    state.minute = now.minute();
    state.second = now.second();
    if (page1->currentWidget() == page(SkinKind::clock)) page(SkinKind::clock)->refreshPreview();
}

void TForm1::TimercpuTimer() {
    // bounded(11) gives 0 to 10, the range cpuPreview clamps to.
    page(SkinKind::cpu)->previewState().cpuStep = QRandomGenerator::global()->bounded(11);
    if (page1->currentWidget() == page(SkinKind::cpu)) page(SkinKind::cpu)->refreshPreview();
}

} // namespace tlv
