#pragma once
// The notes window: the user's notes as a grid of texts over the skin's picture, paging through
// them when there are more than the grid holds, with a menu acting on the note under the mouse.
#include "organizer/notes.h"
#include "skin/frame.h"
#include "skin/skinkinds.h"

#include <vector>

class QMenu;
class QAction;

namespace tlv {

class TTextBox;

class TFormfunote : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfunote(FloatingWindows& host, Flags flags);

    QMenu* Popupnote = nullptr;
    QAction* N1 = nullptr; // 删除此便条
    QAction* N2 = nullptr; // 删除所有便条
    QAction* N3 = nullptr; // 修改此便条
    QAction* N5 = nullptr; // 添加新便条

    // The index of the note the mouse last entered, 0 before any.
    int hovernote = 0;
    // The page shown, from 0.
    int notepage = 0;

    // Lays the notes of the current page out anew from the note file.
    void DrawNotes();
    // The next page, then DrawNotes: the file is read again at every tick.
    void TimerTimer() override;

    void N1Click();
    void N2Click();
    void N3Click();
    void N5Click();

    const std::vector<TTextBox*>& noteLabels() const { return labels_; }
    NoteGrid grid() const;

protected:
    Image readSkin(const std::filesystem::path& file) override;
    int timerInterval() const override;
    void fill() override { DrawNotes(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::filesystem::path file() const;
    // The notes of the file; a file that cannot be read is reported once and shows no notes.
    std::vector<std::string> readNotes();

    tqsnote skin_;
    std::vector<TTextBox*> labels_;
    bool readFailed_ = false;
};

} // namespace tlv
