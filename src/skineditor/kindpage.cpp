/*
 * Builds one skin-editing page from its kind's page table and keeps the controls, the preview and
 * the skin in step. The constructor lays out the preview group, the edit area and the bottom
 * buttons. The edit area is built by buildEditArea, buildSelector and buildRow, and bindInput
 * wires each input to a handler. Handlers change skin_ through edit(), or through dragHandle for
 * drags, so that each change becomes one SkinEditCommand on history_, and undo or redo comes back
 * through restore(). showInput reads values at selected_, so select() sets selected_ before any
 * input is re-shown, and refreshPreview redraws scene_ from skin_ and state_ after every change.
 */
#include "skineditor/kindpage.h"

#include "skin/skindraw.h"
#include "skin/skinerror.h"
#include "skin/skinpicture.h"
#include "skineditor/editcommand.h"
#include "skineditor/picturefile.h"
#include "skineditor/previewcanvas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tlv {

namespace {

// Converts by pointer and length, so views that are not null-terminated convert correctly.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Object names join prefix, key and suffix: prefix "btn", key "abc" and suffix "save" give
// "btnabcsave".
QString controlName(const EditorKind& kind, const char* prefix, const char* suffix) {
    return QString::fromLatin1(prefix) + text(kind.key) + QString::fromLatin1(suffix);
}

// Shared by the picture thumbnail labels and the scaling in showThumbnail, so a picture is shrunk
// to fit its label's box.
constexpr QSize kThumbnailSize(48, 36);

// A null image, or one whose picture fails to decode, clears the label to an empty pixmap.
// PictureError is swallowed here, so one bad picture does not stop the other inputs from being
// shown.
void showThumbnail(QLabel* thumbnail, const SkinImage* image) {
    QImage picture;
    if (image) {
        try {
            picture = toQImage(decodePicture(image->picture));
        } catch (const PictureError&) {
        }
    }
    // KeepAspectRatio fits the picture inside 48x36: a 96x96 picture becomes 36x36, not 48x36.
    thumbnail->setPixmap(picture.isNull()
                             ? QPixmap()
                             : QPixmap::fromImage(picture.scaled(kThumbnailSize, Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation)));
}

// colour.name() gives the #rrggbb form, so the swatch shows no transparency.
void showSwatch(QLabel* swatch, const QColor& colour) {
    swatch->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

// The preview's zoom choices: fit (0), then the steps Ctrl + wheel walks through.
struct ZoomChoice {
    const char* caption;
    // 0.0 marks the fit choice, whose factor applyZoom computes from the area. The other entries
    // rise in order, which stepZoom relies on.
    double zoom;
};
constexpr std::array<ZoomChoice, 7> kZoomChoices{
    {{"适合", 0.0}, {"25%", 0.25}, {"50%", 0.5}, {"100%", 1.0}, {"200%", 2.0}, {"400%", 4.0}, {"800%", 8.0}}};
// Index of the 100% entry, the zoom a new page starts at.
constexpr int kActualSize = 3;

// Page buttons as narrow as their captions, so that seven fit under the two areas.
QPushButton* pageButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    // Fixed once from the caption's advance plus 18 pixels for the frame and padding.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(caption) + 18);
    return button;
}

// File names in the order a file manager shows them: letters without regard to case, runs of
// digits by their value, so cpu2 comes before cpu10 (the collator's numeric mode needs a locale
// the program may not run in).
bool namesInOrder(const QString& a, const QString& b) {
    // i and j advance separately, because digit runs of different lengths are compared as whole
    // units.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // When both names have a digit at the current position, the two whole runs are compared by
        // value.
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype si = i, sj = j;
            while (i < a.size() && a[i].isDigit()) ++i;
            while (j < b.size() && b[j].isDigit()) ++j;
            QStringView x = QStringView(a).mid(si, i - si), y = QStringView(b).mid(sj, j - sj);
            while (x.size() > 1 && x.front() == u'0') x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0') y = y.mid(1);
            // Without leading zeros, the longer run is the larger number: "10" has two digits and
            // "2" has one, so cpu2 comes before cpu10.
            if (x.size() != y.size()) return x.size() < y.size();
            // Runs of the same length compare as text exactly as they would as numbers, so "12"
            // comes before "19".
            if (x != y) return x < y;
            // Equal values carry on after both runs. For example, "a01" and "a1" stay tied here
            // and are settled by the tail checks below.
            continue;
        }
        // Case folding makes "A" and "a" equal at this step.
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y) return x < y;
        ++i;
        ++j;
    }
    // When one name runs out first, the one with fewer characters left comes first, so "cpu" comes
    // before "cpu1".
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    // Names tied by every rule above, such as "A1" and "a01", still get a strict order from plain
    // comparison. That keeps std::sort's ordering consistent.
    return a < b;
}

// Undo and redo keys belong to the page's history, not to the line edit's own.
bool isHistoryKey(const QKeyEvent* key) {
    // Ctrl+Y and Ctrl+Shift+Z are checked explicitly, beside the platform's standard sequences, so
    // the again button's shortcuts hold everywhere.
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

// spec_ refers to the table from pageSpec, and every widget is built from it. No skin value is
// shown until showSkin is called.
KindPage::KindPage(const EditorKind& kind, AnySkin& skin, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent), kind_(kind), spec_(pageSpec(kind.kind)), skin_(skin), dialogs_(dialogs) {
    setObjectName(controlName(kind, "tab", ""));

    auto* preview = new QGroupBox(text(spec_.previewCaption), this);
    previewArea_ = new QScrollArea(preview);
    previewArea_->setObjectName(controlName(kind, "scroll", "yu"));
    canvas_ = new PreviewCanvas(previewArea_);
    canvas_->setObjectName(controlName(kind, "preview", ""));
    previewArea_->setWidget(canvas_);
    previewArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hover and press change only the preview state, not the skin, so they redraw without adding a
    // history step.
    canvas_->mouseChanged = [this](int spot, bool pressed) {
        state_.hover = spot;
        state_.pressed = pressed;
        refreshPreview();
    };
    // Drag reports go to dragHandle, which gathers a whole drag into one step.
    canvas_->handleMoved = [this](int handle, QPoint offset, bool finished) {
        dragHandle(handle, offset, finished);
    };
    canvas_->handleNudged = [this](int handle, QPoint offset) { nudgeHandle(handle, offset); };
    canvas_->pointerMoved = [this](std::optional<QPoint> point) { showPointer(point); };
    canvas_->zoomStepped = [this](int steps) { stepZoom(steps); };
    zoomBox = new QComboBox(preview);
    zoomBox->setObjectName(controlName(kind, "zoom", ""));
    for (const ZoomChoice& choice : kZoomChoices) zoomBox->addItem(QString::fromUtf8(choice.caption));
    // Set before the connect below, so the first choice does not run applyZoom before any scene
    // exists.
    zoomBox->setCurrentIndex(kActualSize);
    connect(zoomBox, &QComboBox::currentIndexChanged, this, [this] { applyZoom(); });
    pointerLabel = new QLabel(preview);
    pointerLabel->setObjectName(controlName(kind, "Labelpoint", ""));
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(new QLabel(QStringLiteral("缩放:"), preview));
    zoomRow->addWidget(zoomBox);
    zoomRow->addWidget(pointerLabel);
    zoomRow->addStretch();
    // The button only emits tryClicked; the page itself does nothing else with the skin here.
    tryButton = pageButton(QStringLiteral("在桌面上试用"), preview);
    tryButton->setObjectName(controlName(kind, "btn", "try"));
    tryButton->setToolTip(QStringLiteral("在运行中的Tolvane的窗口上显示这个皮肤,不放入皮肤文件夹"));
    connect(tryButton, &QPushButton::clicked, this, &KindPage::tryClicked);
    zoomRow->addWidget(tryButton);
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(4, 4, 4, 4);
    previewLayout->setSpacing(2);
    previewLayout->addWidget(previewArea_, 1);
    previewLayout->addLayout(zoomRow);

    auto* edit = new QGroupBox(QStringLiteral("编辑区"), this);
    auto* editScroll = new QScrollArea(edit);
    // Resizable, so the edit area widens with its group and scrolls when its rows overflow.
    editScroll->setWidgetResizable(true);
    editScroll->setFrameShape(QFrame::NoFrame);
    editScroll->setWidget(buildEditArea());
    auto* editLayout = new QVBoxLayout(edit);
    editLayout->setContentsMargins(4, 4, 4, 4);
    editLayout->addWidget(editScroll);

    auto* areas = new QHBoxLayout;
    // The preview and edit groups share the width in the ratio 5 to 6.
    areas->addWidget(preview, 5);
    areas->addWidget(edit, 6);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("作者名:"), this));
    authorEdit = new QLineEdit(QStringLiteral("匿名"), this);
    authorEdit->setObjectName(controlName(kind, "edit", "author"));
    authorEdit->setMaximumWidth(110);
    // The filter lets the page's undo and redo keys win over the line edit's own undo; see
    // eventFilter.
    authorEdit->installEventFilter(this);
    bottom->addWidget(authorEdit);
    // The checkbox exists only when the table names it. Otherwise textBackground_ stays null,
    // which showSkin checks.
    if (!spec_.textBackground.empty()) {
        textBackground_ = new QCheckBox(QStringLiteral("显示文字底色"), this);
        textBackground_->setObjectName(text(spec_.textBackground));
        bottom->addWidget(textBackground_);
        connect(textBackground_, &QCheckBox::toggled, this, [this](bool on) {
            state_.textBackground = on;
            refreshPreview();
        });
    }
    bottom->addStretch();
    // Each button is named "btn" + key + suffix and is added left to right in call order.
    auto button = [&](const char* suffix, const QString& caption) {
        auto* b = pageButton(caption, this);
        b->setObjectName(controlName(kind, "btn", suffix));
        bottom->addWidget(b);
        return b;
    };
    // "重做" starts the skin anew, so the history's redo is "恢复".
    undoButton = button("undo", QStringLiteral("撤销"));
    againButton = button("again", QStringLiteral("恢复"));
    redoButton = button("redo", QStringLiteral("重做"));
    saveButton = button("save", QStringLiteral("保存"));
    saveAsButton = button("saveas", QStringLiteral("另存为"));
    closeButton = button("close", QStringLiteral("关闭"));
    previewButton = button("yu", QStringLiteral("预览"));
    undoButton->setToolTip(QStringLiteral("撤销 (Ctrl+Z)"));
    againButton->setToolTip(QStringLiteral("恢复 (Ctrl+Shift+Z, Ctrl+Y)"));
    saveButton->setToolTip(QStringLiteral("保存 (Ctrl+S)"));
    // Both start disabled; after that, the canUndoChanged and canRedoChanged connections keep them
    // in step with the history.
    undoButton->setEnabled(false);
    againButton->setEnabled(false);
    // Beyond 200 steps, the oldest steps are dropped.
    history_.setUndoLimit(200);
    connect(&history_, &QUndoStack::canUndoChanged, undoButton, &QPushButton::setEnabled);
    connect(&history_, &QUndoStack::canRedoChanged, againButton, &QPushButton::setEnabled);
    connect(undoButton, &QPushButton::clicked, &history_, &QUndoStack::undo);
    connect(againButton, &QPushButton::clicked, &history_, &QUndoStack::redo);
    // These buttons only emit signals; new, save, save-as and close are handled by the page's
    // owner.
    connect(redoButton, &QPushButton::clicked, this, &KindPage::redoClicked);
    connect(saveButton, &QPushButton::clicked, this, &KindPage::saveClicked);
    connect(saveAsButton, &QPushButton::clicked, this, &KindPage::saveAsClicked);
    connect(closeButton, &QPushButton::clicked, this, &KindPage::closeClicked);
    connect(previewButton, &QPushButton::clicked, this, &KindPage::runPreview);
    // textEdited fires only for typing, not for setText in showSkin or restore, so re-showing the
    // author adds no step. The fixed key "author" lets successive keystrokes share one step.
    connect(authorEdit, &QLineEdit::textEdited, this, [this](const QString& typed) {
        this->edit(QStringLiteral("author"), [&] {
            authorOf(skin_) = cutAuthor(typed.toStdString());
            return true;
        });
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(areas, 1);
    layout->addLayout(bottom);
}

// Rows without a group go straight into the layout and end the current group. Consecutive rows
// with the same title share one box, and a title that comes back after another group starts a new
// box.
QWidget* KindPage::buildEditArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    if (spec_.selector) layout->addWidget(buildSelector(*spec_.selector));
    QGroupBox* group = nullptr;
    std::string_view groupTitle;
    // The picture inputs of each group, for choosing them all at once.
    std::vector<std::pair<QGroupBox*, std::vector<std::size_t>>> pictureGroups;
    for (const RowSpec& row : spec_.rows) {
        if (row.group.empty()) {
            group = nullptr;
            layout->addWidget(buildRow(row));
            continue;
        }
        if (!group || groupTitle != row.group) {
            group = new QGroupBox(text(row.group), area);
            new QVBoxLayout(group);
            group->layout()->setContentsMargins(4, 2, 4, 2);
            groupTitle = row.group;
            layout->addWidget(group);
            pictureGroups.push_back({group, {}});
        }
        // buildRow appends to inputs_ through bindInput, so indices from first to the new end are
        // exactly this row's inputs.
        const std::size_t first = inputs_.size();
        group->layout()->addWidget(buildRow(row));
        for (std::size_t i = first; i < inputs_.size(); ++i)
            if (inputs_[i].spec.kind == InputKind::picture) pictureGroups.back().second.push_back(i);
    }
    int sets = 0;
    for (const auto& [box, pictures] : pictureGroups) {
        // Groups with fewer than two pictures get no set button.
        if (pictures.size() < 2) continue;
        auto* button = new QPushButton(
            QStringLiteral("一次选择全部%1张图片(按文件名顺序)...").arg(pictures.size()), box);
        button->setObjectName(controlName(kind_, "btn", "pictures") +
                              (sets++ ? QString::number(sets) : QString()));
        // Inserted at index 0, so the button sits above the group's rows.
        static_cast<QVBoxLayout*>(box->layout())->insertWidget(0, button);
        // The index list is copied into the handler, because pictureGroups is a local that ends
        // with this function.
        connect(button, &QPushButton::clicked, this, [this, list = pictures] { choosePictureSet(list); });
    }
    if (!spec_.note.empty()) layout->addWidget(new QLabel(text(spec_.note), area));
    layout->addStretch();
    return area;
}

// A non-empty name makes a combo box. Otherwise the page gets radio buttons with ids equal to the
// choice indices, named from radioNames, which needs at least as many entries as there are
// choices. Either way, the chosen index goes to select().
QWidget* KindPage::buildSelector(const SelectorSpec& selector) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!selector.caption.empty()) layout->addWidget(new QLabel(text(selector.caption), row));
    if (!selector.name.empty()) {
        selectorBox_ = new QComboBox(row);
        selectorBox_->setObjectName(text(selector.name));
        for (std::string_view choice : selector.choices) selectorBox_->addItem(text(choice));
        // activated fires only on a user's choice, so select() setting the index itself does not
        // loop back.
        connect(selectorBox_, &QComboBox::activated, this, &KindPage::select);
        layout->addWidget(selectorBox_);
    } else {
        selectorRadios_ = new QButtonGroup(row);
        for (std::size_t i = 0; i < selector.choices.size(); ++i) {
            auto* radio = new QRadioButton(text(selector.choices[i]), row);
            radio->setObjectName(text(selector.radioNames[i]));
            selectorRadios_->addButton(radio, static_cast<int>(i));
            layout->addWidget(radio);
        }
        // idClicked also fires only for user clicks, not for setChecked from select() or showSkin.
        connect(selectorRadios_, &QButtonGroup::idClicked, this, &KindPage::select);
    }
    layout->addStretch();
    return row;
}

QWidget* KindPage::buildRow(const RowSpec& row) {
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    if (!row.caption.empty()) layout->addWidget(new QLabel(text(row.caption), widget));
    // All big/small picture radios of one row share one button group, which makes them exclusive.
    // A new group is made for each row.
    QButtonGroup* flagPair = nullptr;
    for (const InputSpec& input : row.inputs) {
        if (!input.label.empty()) layout->addWidget(new QLabel(text(input.label), widget));
        QWidget* control = nullptr;
        QLabel* thumbnail = nullptr;
        switch (input.kind) {
        case InputKind::integer: {
            auto* edit = new QLineEdit(widget);
            edit->setFixedWidth(42);
            edit->installEventFilter(this);
            control = edit;
            break;
        }
        case InputKind::bigPicture:
        case InputKind::smallPicture: {
            auto* radio = new QRadioButton(text(input.text), widget);
            if (!flagPair) flagPair = new QButtonGroup(widget);
            flagPair->addButton(radio);
            control = radio;
            break;
        }
        case InputKind::picture:
        case InputKind::swatchColour:
            thumbnail = new QLabel(widget);
            thumbnail->setObjectName(text(input.thumbnail));
            // Pictures get the 48x36 thumbnail box; swatch colours get a 20x20 box.
            thumbnail->setFixedSize(input.kind == InputKind::picture ? kThumbnailSize : QSize(20, 20));
            thumbnail->setFrameShape(QFrame::Box);
            thumbnail->setAlignment(Qt::AlignCenter);
            layout->addWidget(thumbnail);
            // Pictures and swatch colours fall through, so they also get a button after their
            // thumbnail.
            [[fallthrough]];
        case InputKind::font:
        case InputKind::colour: {
            auto* button = new QPushButton(text(input.text), widget);
            // A "..." caption gets a narrow 28-pixel button; any other caption gets 44 pixels.
            button->setFixedWidth(input.text == "..." ? 28 : 44);
            control = button;
            break;
        }
        }
        // The table's name is set before bindInput, and integer edits later use it in their merge
        // key.
        control->setObjectName(text(input.name));
        layout->addWidget(control);
        bindInput(input, control, thumbnail);
    }
    layout->addStretch();
    return widget;
}

// Handlers capture the index, not a reference, because later push_back calls can reallocate
// inputs_. input() looks the element up again on each signal.
void KindPage::bindInput(const InputSpec& spec, QWidget* control, QLabel* thumbnail) {
    inputs_.push_back({spec, control, thumbnail});
    const std::size_t index = inputs_.size() - 1;
    auto input = [this, index]() -> const BoundInput& { return inputs_[index]; };
    switch (spec.kind) {
    case InputKind::integer:
        connect(static_cast<QLineEdit*>(control), &QLineEdit::textEdited, this,
                [this, input](const QString& typed) { integerEdited(input(), typed); });
        break;
    case InputKind::bigPicture:
    case InputKind::smallPicture: {
        // bigPicture radios set the flag to true, and smallPicture radios set it to false.
        const bool value = spec.kind == InputKind::bigPicture;
        connect(static_cast<QRadioButton*>(control), &QRadioButton::clicked, this,
                [this, input, value] { setFlag(input(), value); });
        break;
    }
    case InputKind::font:
        connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                [this, input] { chooseFont(input()); });
        break;
    case InputKind::colour:
    case InputKind::swatchColour:
        connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                [this, input] { chooseColour(input()); });
        break;
    case InputKind::picture:
        connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                [this, input] { choosePicture(input()); });
        break;
    }
}

// Each kind reads its value at the current selected_ choice. An integer, flag or colour binding
// that yields nothing leaves its control as it was, and font and plain colour buttons show no
// value.
void KindPage::showInput(const BoundInput& input) {
    const ElementBinding b = input.spec.binding;
    switch (input.spec.kind) {
    case InputKind::integer:
        if (const auto value = boundInteger(skin_, b, selected_))
            static_cast<QLineEdit*>(input.control)->setText(QString::number(*value));
        break;
    case InputKind::bigPicture:
    case InputKind::smallPicture:
        if (const auto flag = boundFlag(skin_, b, selected_))
            static_cast<QRadioButton*>(input.control)
                ->setChecked(*flag == (input.spec.kind == InputKind::bigPicture));
        break;
    case InputKind::swatchColour:
        if (const auto colour = boundColour(skin_, b, selected_))
            showSwatch(input.thumbnail, skinColor(*colour));
        break;
    case InputKind::picture:
        // Pictures are re-shown every time; a null image clears the thumbnail.
        showThumbnail(input.thumbnail, boundImage(skin_, b, selected_));
        break;
    case InputKind::font:
    case InputKind::colour:
        break;
    }
}

void KindPage::showAllInputs() {
    for (const BoundInput& input : inputs_) showInput(input);
}

void KindPage::showSkin() {
    // Clearing the history first gives a new or opened skin no steps. Dropping the drag state
    // keeps an unfinished drag from pushing a step against the new skin.
    history_.clear();
    dragBefore_.reset();
    dragging_.reset();
    selected_ = 0;
    if (selectorBox_) selectorBox_->setCurrentIndex(0);
    // Needs at least one radio button when radios are used.
    if (selectorRadios_) selectorRadios_->button(0)->setChecked(true);
    if (textBackground_) textBackground_->setChecked(false);
    // Set here as well, because setChecked(false) on a box that is already unchecked emits no
    // toggled.
    state_.textBackground = false;
    state_.hover = -1;
    state_.pressed = false;
    authorEdit->setText(QString::fromStdString(authorOf(skin_)));
    showAllInputs();
    runPreview();
}

void KindPage::runPreview() {
    // Scrolls to the top-left corner; edits call refreshPreview directly and keep the scroll
    // position.
    previewArea_->horizontalScrollBar()->setValue(0);
    previewArea_->verticalScrollBar()->setValue(0);
    refreshPreview();
}

// Called by the selector controls and by followSelector. The visible choice is synced without
// re-emitting activated or idClicked.
void KindPage::select(int choice) {
    selected_ = choice;
    if (selectorBox_ && selectorBox_->currentIndex() != choice) selectorBox_->setCurrentIndex(choice);
    if (selectorRadios_ && selectorRadios_->checkedId() != choice)
        selectorRadios_->button(choice)->setChecked(true);
    // Only inputs with a non-zero stride depend on the choice, so only those are re-shown.
    for (const BoundInput& input : inputs_)
        if (input.spec.binding.stride != 0) showInput(input);
}

void KindPage::refreshPreview() {
    // The scene is rebuilt from skin_ and state_ on every call.
    scene_ = renderPreview(skin_, state_);
    canvas_->show(scene_.image, scene_.hotSpots, scene_.handles);
    // In fit mode, the zoom is recomputed because the image's size may have changed.
    if (kZoomChoices[static_cast<std::size_t>(zoomBox->currentIndex())].zoom == 0.0) applyZoom();
}

bool KindPage::eventFilter(QObject* watched, QEvent* event) {
    // A line edit takes Ctrl+Z for its own undo; here the page's history answers it.
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(event)))
        return true;
    // Every other event, and shortcut overrides for other keys, go on unchanged.
    return QWidget::eventFilter(watched, event);
}

void KindPage::edit(const QString& mergeKey, const std::function<bool()>& change) {
    // The whole skin is copied before the change and compared after it. A change that returns
    // false, or leaves the skin equal, pushes nothing and does not redraw.
    AnySkin before = skin_;
    if (!change() || skin_ == before) return;
    // The command holds the skins from before and after, the merge key, and restore as the way to
    // put either back.
    history_.push(new SkinEditCommand(std::move(before), skin_, mergeKey,
                                      [this](const AnySkin& skin) { restore(skin); }));
    refreshPreview();
}

void KindPage::restore(const AnySkin& skin) {
    // selected_ and the preview state are kept, so the same choice is re-shown with the restored
    // values.
    skin_ = skin;
    authorEdit->setText(QString::fromStdString(authorOf(skin_)));
    showAllInputs();
    refreshPreview();
}

double KindPage::shownZoom() const {
    return canvas_->zoom();
}

void KindPage::setZoom(double zoom) {
    // Only exact table values pick a choice; any other zoom leaves the box unchanged. A change of
    // index runs applyZoom through currentIndexChanged.
    for (std::size_t i = 0; i < kZoomChoices.size(); ++i)
        if (kZoomChoices[i].zoom == zoom) zoomBox->setCurrentIndex(static_cast<int>(i));
}

void KindPage::applyZoom() {
    double zoom = kZoomChoices[static_cast<std::size_t>(zoomBox->currentIndex())].zoom;
    if (zoom == 0.0) {
        // The whole picture inside the area, never more than the largest step.
        const QSize area = previewArea_->maximumViewportSize();
        const QSize picture = scene_.image.size();
        // A 400x300 area with a 200x100 image gives min(2.0, 3.0, 8.0) = 2.0, and a 10x10 image
        // gives 8.0. max(..., 1) keeps an empty image from dividing by zero.
        zoom = std::min({static_cast<double>(area.width()) / std::max(picture.width(), 1),
                         static_cast<double>(area.height()) / std::max(picture.height(), 1),
                         kZoomChoices.back().zoom});
    }
    // The canvas is told only when the factor actually changes.
    if (zoom != canvas_->zoom()) canvas_->setZoom(zoom);
}

void KindPage::stepZoom(int steps) {
    // From fit, the step nearest below the zoom shown.
    int index = zoomBox->currentIndex();
    if (index == 0) {
        index = 1;
        while (index + 1 < static_cast<int>(kZoomChoices.size()) &&
               kZoomChoices[static_cast<std::size_t>(index + 1)].zoom <= canvas_->zoom())
            ++index;
    }
    // Clamped to indices 1 through 6, so stepping never lands on fit and never goes past 800%.
    zoomBox->setCurrentIndex(std::clamp(index + steps, 1, static_cast<int>(kZoomChoices.size()) - 1));
}

void KindPage::showPointer(std::optional<QPoint> point) {
    // Without a point, the label is cleared.
    if (!point) return pointerLabel->clear();
    // Shown relative to kPreviewOrigin, in the same coordinates as the skin's own numbers.
    const QPoint skinPoint = *point - kPreviewOrigin;
    pointerLabel->setText(QStringLiteral("X: %1  Y: %2").arg(skinPoint.x()).arg(skinPoint.y()));
}

std::optional<KindPage::HandleBinding> KindPage::handleBinding(int handle) {
    // A handle number outside the scene's handles gives no binding.
    if (handle < 0 || handle >= static_cast<int>(scene_.handles.size())) return std::nullopt;
    const PreviewHandle& h = scene_.handles[static_cast<std::size_t>(handle)];
    // The handle's elements are resolved to element numbers and read at choice 0, so the binding
    // addresses them directly rather than through the selector. If either integer is missing,
    // there is no binding.
    HandleBinding binding{{elementNumberAt(skin_, h.xElement), h.xPart},
                          {elementNumberAt(skin_, h.yElement), h.yPart}};
    const auto x = boundInteger(skin_, binding.x, 0);
    const auto y = boundInteger(skin_, binding.y, 0);
    if (!x || !y) return std::nullopt;
    binding.startX = *x;
    binding.startY = *y;
    return binding;
}

void KindPage::placeHandle(const HandleBinding& binding, QPoint offset) {
    // Writes start plus offset, not a running sum: start (10, 20) with offset (3, -5) writes 13
    // and 15.
    setBoundInteger(skin_, binding.x, 0, binding.startX + offset.x());
    setBoundInteger(skin_, binding.y, 0, binding.startY + offset.y());
}

// The X and Y edits follow the part moved: when the selector addresses another day, drive or
// button than the moved part's, it turns to the part's.
void KindPage::followSelector(int element) {
    if (spec_.selector) {
        const int choices = static_cast<int>(spec_.selector->choices.size());
        for (const BoundInput& input : inputs_) {
            const ElementBinding b = input.spec.binding;
            // The first input whose stride series holds the element decides the choice: element 7,
            // base 3 and stride 2 give choice 2. Elements below the base, off the stride or past
            // the last choice are skipped.
            if (b.stride == 0 || element < b.element || (element - b.element) % b.stride != 0) continue;
            const int choice = (element - b.element) / b.stride;
            if (choice >= choices) continue;
            if (choice != selected_) select(choice);
            break;
        }
    }
    // Every input is re-shown, because the moved integers may also belong to inputs without a
    // stride.
    showAllInputs();
}

void KindPage::dragHandle(int handle, QPoint offset, bool finished) {
    // The first report of a drag resolves the handle and copies the skin. If it cannot be
    // resolved, nothing changes and the next report tries again.
    if (!dragging_) {
        dragging_ = handleBinding(handle);
        if (!dragging_) return;
        dragBefore_ = skin_;
    }
    // Positions are written straight into skin_, without edit(), so the positions along the way
    // make no steps.
    placeHandle(*dragging_, offset);
    followSelector(dragging_->x.element);
    refreshPreview();
    if (!finished) return;
    // The whole drag is one step.
    if (skin_ != *dragBefore_)
        history_.push(new SkinEditCommand(std::move(*dragBefore_), skin_, {},
                                          [this](const AnySkin& skin) { restore(skin); }));
    dragBefore_.reset();
    dragging_.reset();
}

void KindPage::nudgeHandle(int handle, QPoint offset) {
    const auto binding = handleBinding(handle);
    if (!binding) return;
    // The key for each handle lets successive nudges of one handle share a step, while nudging
    // another handle starts a new one.
    edit(QStringLiteral("nudge %1").arg(handle), [&] {
        placeHandle(*binding, offset);
        return true;
    });
    // followSelector runs after the edit, so the re-shown inputs carry the nudged values.
    followSelector(binding->x.element);
}

void KindPage::integerEdited(const BoundInput& input, const QString& typed) {
    const IntegerEntry entry = parseIntegerEntry(typed.toStdString());
    // Empty text is not an error and changes nothing; invalid text beeps and leaves the skin
    // alone.
    if (entry.state == IntegerEntry::State::empty) return;
    if (entry.state == IntegerEntry::State::invalid) {
        dialogs_.beep();
        return;
    }
    // Typing into one field is one step, until another field or another day is edited.
    edit(QStringLiteral("%1 %2").arg(input.control->objectName()).arg(selected_),
         [&] { return setBoundInteger(skin_, input.spec.binding, selected_, entry.value); });
}

void KindPage::setFlag(const BoundInput& input, bool value) {
    // An empty merge key is used for flags, just as for fonts, colours and pictures.
    edit({}, [&] { return setBoundFlag(skin_, input.spec.binding, selected_, value); });
}

void KindPage::chooseFont(const BoundInput& input) {
    // The label pointer points into skin_. edit() copies skin_ before running the change, so
    // writing through it still records the state from before.
    SkinLabel* label = boundLabel(skin_, input.spec.binding, selected_);
    if (!label) return;
    const auto font = dialogs_.font(this, skinFont(label->font));
    // A cancelled dialog changes nothing.
    if (!font) return;
    edit({}, [&] {
        label->setFont(toSkinFont(*font, label->font));
        return true;
    });
}

void KindPage::chooseColour(const BoundInput& input) {
    const auto current = boundColour(skin_, input.spec.binding, selected_);
    if (!current) return;
    const auto colour = dialogs_.colour(this, skinColor(*current));
    if (!colour) return;
    edit({}, [&] { return setBoundColour(skin_, input.spec.binding, selected_, toSkinColor(*colour)); });
    // Re-shown after the edit so a swatch takes the new colour; plain colour buttons show nothing.
    showInput(input);
}

void KindPage::choosePicture(const BoundInput& input) {
    SkinImage* image = boundImage(skin_, input.spec.binding, selected_);
    if (!image) return;
    const auto file = dialogs_.pictureFile(this);
    if (!file) return;
    SkinPicture picture;
    try {
        // The file is loaded before edit(), so a failure shows the error and leaves both the skin
        // and the history unchanged.
        picture = loadPictureFile(file->toStdString());
    } catch (const std::exception& error) {
        return showPictureError(*file, error);
    }
    edit({}, [&] {
        image->picture = std::move(picture);
        return true;
    });
    showInput(input);
}

void KindPage::showPictureError(const QString& file, const std::exception& error) {
    dialogs_.showError(this,
                       QStringLiteral("无法使用图片\"%1\":\n%2").arg(file, QString::fromUtf8(error.what())));
}

void KindPage::choosePictureSet(const std::vector<std::size_t>& pictures) {
    QStringList files = dialogs_.pictureFiles(this);
    if (files.isEmpty()) return;
    // More files than slots is refused entirely. Fewer files fill the first slots in group order
    // and leave the rest untouched.
    if (files.size() > static_cast<qsizetype>(pictures.size())) {
        dialogs_.showError(this, QStringLiteral("选择了%1张图片,这里最多只能放%2张。没有做任何改动。")
                                     .arg(files.size())
                                     .arg(pictures.size()));
        return;
    }
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        // Only the file names are compared, not their folders.
        return namesInOrder(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
    // Every picture is read before any is taken: one bad file changes nothing.
    std::vector<SkinPicture> loaded;
    for (const QString& file : files) {
        try {
            loaded.push_back(loadPictureFile(file.toStdString()));
        } catch (const std::exception& error) {
            return showPictureError(file, error);
        }
    }
    edit({}, [&] {
        // The i-th file in name order goes to the i-th picture of the group, so names that sort in
        // order fill slots in order. A slot whose image is null is skipped.
        for (std::size_t i = 0; i < loaded.size(); ++i)
            if (SkinImage* image = boundImage(skin_, inputs_[pictures[i]].spec.binding, selected_))
                image->picture = std::move(loaded[i]);
        return true;
    });
    // All inputs are re-shown, because the group's pictures span several rows.
    showAllInputs();
}

} // namespace tlv
