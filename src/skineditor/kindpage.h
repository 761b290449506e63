#pragma once
// One editing page, built from its kind's table: the inputs bound to the skin's elements, the
// selector that moves some of them, the author, the page buttons and the preview, which follows
// every accepted edit at once. Every edit is one step of the page's undo history; the parts of
// the preview are moved by hand too.
#include "skineditor/editordialogs.h"
#include "skineditor/editorkinds.h"
#include "skineditor/pagetables.h"
#include "skineditor/previewscene.h"

#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tlv {

class PreviewCanvas;

class KindPage : public QWidget {
    Q_OBJECT
public:
    KindPage(const EditorKind& kind, AnySkin& skin, EditorDialogs& dialogs, QWidget* parent);

    const EditorKind& kind() const { return kind_; }

    // After new or open: the selector back to its first choice, the text backgrounds off, every
    // input, thumbnail and the author from the skin, then the preview.
    void showSkin();
    // "预览": back to the preview's corner and drawn anew. Edits redraw without scrolling.
    void runPreview();
    void refreshPreview();

    QUndoStack& history() { return history_; }
    // Edits since the last new, open or save (undoing back to the saved skin counts as none).
    bool unsaved() const { return !history_.isClean(); }
    void markSaved() { history_.setClean(); }

    // The preview's zoom: 0 fits the picture into the preview area.
    void setZoom(double zoom);
    double shownZoom() const;
    PreviewCanvas* canvas() const { return canvas_; }

    PreviewState& previewState() { return state_; }
    const PreviewScene& scene() const { return scene_; }
    int selected() const { return selected_; }
    void select(int choice);

    QPushButton* redoButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* undoButton = nullptr;
    QPushButton* againButton = nullptr;
    QPushButton* saveAsButton = nullptr;
    QLineEdit* authorEdit = nullptr;
    QComboBox* zoomBox = nullptr;
    QPushButton* tryButton = nullptr;
    QLabel* pointerLabel = nullptr;

signals:
    void redoClicked();
    void saveClicked();
    void saveAsClicked();
    void tryClicked();
    void closeClicked();

private:
    struct BoundInput {
        InputSpec spec;
        QWidget* control = nullptr;
        QLabel* thumbnail = nullptr;
    };

    QWidget* buildEditArea();
    QWidget* buildRow(const RowSpec& row);
    QWidget* buildSelector(const SelectorSpec& selector);
    void bindInput(const InputSpec& input, QWidget* control, QLabel* thumbnail);
    void showInput(const BoundInput& input);
    void showAllInputs();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // One change of the skin as one step of the history; `change` says whether it changed it.
    void edit(const QString& mergeKey, const std::function<bool()>& change);
    // A skin from the history put into the page.
    void restore(const AnySkin& skin);
    void applyZoom();
    void stepZoom(int steps);

    // Moving a part of the preview by hand: its two integers, the selector following it.
    struct HandleBinding {
        ElementBinding x, y;
        int startX = 0, startY = 0;
    };
    std::optional<HandleBinding> handleBinding(int handle);
    void placeHandle(const HandleBinding& binding, QPoint offset);
    void followSelector(int element);
    void dragHandle(int handle, QPoint offset, bool finished);
    void nudgeHandle(int handle, QPoint offset);
    void showPointer(std::optional<QPoint> point);

    void integerEdited(const BoundInput& input, const QString& text);
    void chooseFont(const BoundInput& input);
    void chooseColour(const BoundInput& input);
    void choosePicture(const BoundInput& input);
    void choosePictureSet(const std::vector<std::size_t>& pictures);
    void showPictureError(const QString& file, const std::exception& error);
    void setFlag(const BoundInput& input, bool value);

    const EditorKind& kind_;
    const PageSpec& spec_;
    AnySkin& skin_;
    EditorDialogs& dialogs_;
    std::vector<BoundInput> inputs_;
    int selected_ = 0;
    QComboBox* selectorBox_ = nullptr;
    QButtonGroup* selectorRadios_ = nullptr;
    QCheckBox* textBackground_ = nullptr;
    QScrollArea* previewArea_ = nullptr;
    PreviewCanvas* canvas_ = nullptr;
    PreviewState state_;
    PreviewScene scene_;
    QUndoStack history_;
    std::optional<AnySkin> dragBefore_;
    std::optional<HandleBinding> dragging_;
};

} // namespace tlv
