#pragma once
// One editing page, built from its kind's table: the inputs bound to the skin's elements, the
// selector that moves some of them, the author, the four page buttons and the preview, which
// follows every accepted edit at once.
#include "skineditor/editordialogs.h"
#include "skineditor/editorkinds.h"
#include "skineditor/pagetables.h"
#include "skineditor/previewscene.h"

#include <QWidget>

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

    PreviewState& previewState() { return state_; }
    const PreviewScene& scene() const { return scene_; }
    int selected() const { return selected_; }
    void select(int choice);

    QPushButton* redoButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* previewButton = nullptr;
    QLineEdit* authorEdit = nullptr;

signals:
    void redoClicked();
    void saveClicked();
    void closeClicked();
    // An accepted edit changed the skin.
    void edited();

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
    void accept();

    void integerEdited(const BoundInput& input, const QString& text);
    void chooseFont(const BoundInput& input);
    void chooseColour(const BoundInput& input);
    void choosePicture(const BoundInput& input);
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
};

} // namespace tlv
