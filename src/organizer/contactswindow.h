#pragma once
// The contacts window: the names of one group (or of all) a page at a time in the skin's grid, with
// a menu per name whose items copy "label:value" to the clipboard.
#include "skin/frame.h"
#include "skin/skinkinds.h"

#include <vector>

class QLabel;

namespace tlv {

class TTextBox;

class TFormfucall : public TFloatingWindow {
    Q_OBJECT
public:
    // The group of all contacts.
    static constexpr int kAllGroupsId = -1;

    TFormfucall(FloatingWindows& host, Flags flags);

    QLabel* Labelgroup = nullptr;
    QLabel* Labelpage = nullptr;
    QLabel* Imagemove = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* ngroup = nullptr;
    QAction* nnext = nullptr;
    QAction* nlast = nullptr;
    QAction* njump = nullptr;

    int group() const { return group_; }
    int page() const { return page_; }
    int pages() const { return pages_; }
    const std::vector<TTextBox*>& nameLabels() const { return names_; }

    // Draws the current page of the current group from the tables.
    void DrawContactsPage();
    // Back to all contacts, page 1 (after creation and when the manager closes).
    void ShowAllFirstPage();

    void ngroupClick();
    void nnextClick();
    void nlastClick();
    void njumpClick();
    // Fills the per-name menu for the contact whose name the mouse entered last.
    void PopupMenu2Popup();

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    void fill() override { ShowAllFirstPage(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterName(TTextBox* label);

    tqscall skin_;
    int group_ = kAllGroupsId;
    int page_ = 1;
    int pages_ = 1;
    int hoveredContact_ = 0;
    std::vector<TTextBox*> names_;
    std::vector<int> nameContacts_; // contact ID of each name label
};

// Shows all contacts from page 1 when the contacts window is shown.
void redrawContactsWindow(FloatingWindows& windows);

} // namespace tlv
