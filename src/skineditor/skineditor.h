#pragma once
// Ostrel's main window: the home page and the twelve editing pages, one skin object of each kind
// for the whole run, and the new, open, save and close flows the pages share.
#include "skin/skinformat.h"
#include "skineditor/editordialogs.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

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
    // Writes the kind's skin to the file; false (with the error shown) when it could not.
    bool saveTo(SkinKind kind, const QString& path);
    void closePage(SkinKind kind);

    AnySkin& skin(SkinKind kind) { return skins_[static_cast<std::size_t>(kind)]; }
    KindPage* page(SkinKind kind) const { return pages_[static_cast<std::size_t>(kind)]; }
    bool unsaved(SkinKind kind) const { return unsaved_[static_cast<std::size_t>(kind)]; }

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
    void openClicked();
    void saveClicked(SkinKind kind);
    void TimerclockTimer();
    void TimercpuTimer();

    std::unique_ptr<EditorDialogs> dialogs_;
    std::array<AnySkin, kSkinKindCount> skins_;
    std::array<KindPage*, kSkinKindCount> pages_{};
    std::array<bool, kSkinKindCount> unsaved_{};
    bool placed_ = false;
};

} // namespace tlv
