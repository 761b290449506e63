#pragma once
// Ostrel's main window: the home page and the twelve editing pages, one skin object of each kind
// for the whole run, and the new, open, save and close flows the pages share. Nothing edited is
// lost without a question; a skin is saved back into the file it came from.
#include "skin/skinformat.h"
#include "skineditor/editordialogs.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QTabWidget;
class QPushButton;

namespace tlv {

class KindPage;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(std::unique_ptr<EditorDialogs> dialogs = std::make_unique<SystemDialogs>());
    ~TForm1() override;

    // A new skin of the kind on its page, the other pages hidden.
    void startNew(SkinKind kind);
    // Opens the file into its kind's page; a name without one of the twelve extensions (exactly)
    // does nothing. False when nothing was opened.
    bool openFile(const QString& path);
    // Writes the kind's skin to the file, which becomes the kind's own; false (with the error
    // shown) when it could not.
    bool saveTo(SkinKind kind, const QString& path);
    // Into the kind's own file; the name is asked when it has none yet. False when not saved.
    bool save(SkinKind kind);
    bool saveAs(SkinKind kind);
    void closePage(SkinKind kind);
    // "在桌面上试用": the skin, written to a private temporary file, is handed to the Tolvane
    // running on the program folder, which shows it on its window at once. False (with the reason
    // shown) when no Tolvane took it.
    bool tryOnDesktop(SkinKind kind);
    // The folder whose Tolvane is asked: Ostrel's own program folder.
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }

    AnySkin& skin(SkinKind kind) { return skins_[static_cast<std::size_t>(kind)]; }
    KindPage* page(SkinKind kind) const { return pages_[static_cast<std::size_t>(kind)]; }
    bool unsaved(SkinKind kind) const;
    // The file the kind's skin was opened from or saved to last; empty for a new skin.
    const QString& fileOf(SkinKind kind) const { return files_[static_cast<std::size_t>(kind)]; }
    // The kind whose page is shown (its tab visible), if any.
    std::optional<SkinKind> shownKind() const { return shown_; }

    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* saveAction = nullptr;

    QTabWidget* page1 = nullptr;
    QWidget* tabhome = nullptr;
    QPushButton* BitBtn13 = nullptr;
    QTimer Timerclock;
    QTimer Timercpu;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHomePage();
    void showOnly(SkinKind kind);
    void newClicked(SkinKind kind);
    void openClicked();
    // Asks whether to save the kind's unsaved edits before they are replaced or left; false when
    // the person cancels or the save fails.
    bool settle(SkinKind kind);
    void updateTitle();
    KindPage* currentPage() const;
    void TimerclockTimer();
    void TimercpuTimer();

    std::unique_ptr<EditorDialogs> dialogs_;
    std::array<AnySkin, kSkinKindCount> skins_;
    std::array<KindPage*, kSkinKindCount> pages_{};
    std::array<QString, kSkinKindCount> files_;
    std::optional<SkinKind> shown_;
    QString programFolder_;
    std::unique_ptr<QTemporaryDir> tryFolder_;
    bool placed_ = false;
};

} // namespace tlv
