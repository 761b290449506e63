#include "skineditor/kindpage.h"

#include "skin/skindraw.h"
#include "skin/skinerror.h"
#include "skin/skinpicture.h"
#include "skineditor/picturefile.h"
#include "skineditor/previewcanvas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tlv {

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString controlName(const EditorKind& kind, const char* prefix, const char* suffix) {
    return QString::fromLatin1(prefix) + text(kind.key) + QString::fromLatin1(suffix);
}

constexpr QSize kThumbnailSize(48, 36);

void showThumbnail(QLabel* thumbnail, const SkinImage* image) {
    QImage picture;
    if (image) {
        try {
            picture = toQImage(decodePicture(image->picture));
        } catch (const PictureError&) {
        }
    }
    thumbnail->setPixmap(picture.isNull()
                             ? QPixmap()
                             : QPixmap::fromImage(picture.scaled(kThumbnailSize, Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation)));
}

void showSwatch(QLabel* swatch, const QColor& colour) {
    swatch->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

} // namespace

KindPage::KindPage(const EditorKind& kind, AnySkin& skin, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent), kind_(kind), spec_(pageSpec(kind.kind)), skin_(skin), dialogs_(dialogs) {
    setObjectName(controlName(kind, "tab", ""));

    auto* preview = new QGroupBox(text(spec_.previewCaption), this);
    previewArea_ = new QScrollArea(preview);
    previewArea_->setObjectName(controlName(kind, "scroll", "yu"));
    canvas_ = new PreviewCanvas(previewArea_);
    canvas_->setObjectName(controlName(kind, "preview", ""));
    previewArea_->setWidget(canvas_);
    canvas_->mouseChanged = [this](int spot, bool pressed) {
        state_.hover = spot;
        state_.pressed = pressed;
        refreshPreview();
    };
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(4, 4, 4, 4);
    previewLayout->addWidget(previewArea_);

    auto* edit = new QGroupBox(QStringLiteral("编辑区"), this);
    auto* editScroll = new QScrollArea(edit);
    editScroll->setWidgetResizable(true);
    editScroll->setFrameShape(QFrame::NoFrame);
    editScroll->setWidget(buildEditArea());
    auto* editLayout = new QVBoxLayout(edit);
    editLayout->setContentsMargins(4, 4, 4, 4);
    editLayout->addWidget(editScroll);

    auto* areas = new QHBoxLayout;
    areas->addWidget(preview, 5);
    areas->addWidget(edit, 6);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("作者名:"), this));
    authorEdit = new QLineEdit(QStringLiteral("匿名"), this);
    authorEdit->setObjectName(controlName(kind, "edit", "author"));
    authorEdit->setMaximumWidth(140);
    bottom->addWidget(authorEdit);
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
    auto button = [&](const char* suffix, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(controlName(kind, "btn", suffix));
        bottom->addWidget(b);
        return b;
    };
    redoButton = button("redo", QStringLiteral("重做"));
    saveButton = button("save", QStringLiteral("保存"));
    closeButton = button("close", QStringLiteral("关闭"));
    previewButton = button("yu", QStringLiteral("预览"));
    connect(redoButton, &QPushButton::clicked, this, &KindPage::redoClicked);
    connect(saveButton, &QPushButton::clicked, this, &KindPage::saveClicked);
    connect(closeButton, &QPushButton::clicked, this, &KindPage::closeClicked);
    connect(previewButton, &QPushButton::clicked, this, &KindPage::runPreview);
    connect(authorEdit, &QLineEdit::textEdited, this, [this](const QString& typed) {
        authorOf(skin_) = cutAuthor(typed.toStdString());
        emit edited();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(areas, 1);
    layout->addLayout(bottom);
}

QWidget* KindPage::buildEditArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    if (spec_.selector) layout->addWidget(buildSelector(*spec_.selector));
    QGroupBox* group = nullptr;
    std::string_view groupTitle;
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
        }
        group->layout()->addWidget(buildRow(row));
    }
    if (!spec_.note.empty()) layout->addWidget(new QLabel(text(spec_.note), area));
    layout->addStretch();
    return area;
}

QWidget* KindPage::buildSelector(const SelectorSpec& selector) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!selector.caption.empty()) layout->addWidget(new QLabel(text(selector.caption), row));
    if (!selector.name.empty()) {
        selectorBox_ = new QComboBox(row);
        selectorBox_->setObjectName(text(selector.name));
        for (std::string_view choice : selector.choices) selectorBox_->addItem(text(choice));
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
    QButtonGroup* flagPair = nullptr;
    for (const InputSpec& input : row.inputs) {
        if (!input.label.empty()) layout->addWidget(new QLabel(text(input.label), widget));
        QWidget* control = nullptr;
        QLabel* thumbnail = nullptr;
        switch (input.kind) {
        case InputKind::integer: {
            auto* edit = new QLineEdit(widget);
            edit->setFixedWidth(42);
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
            thumbnail->setFixedSize(input.kind == InputKind::picture ? kThumbnailSize : QSize(20, 20));
            thumbnail->setFrameShape(QFrame::Box);
            thumbnail->setAlignment(Qt::AlignCenter);
            layout->addWidget(thumbnail);
            [[fallthrough]];
        case InputKind::font:
        case InputKind::colour: {
            auto* button = new QPushButton(text(input.text), widget);
            button->setFixedWidth(input.text == "..." ? 28 : 44);
            control = button;
            break;
        }
        }
        control->setObjectName(text(input.name));
        layout->addWidget(control);
        bindInput(input, control, thumbnail);
    }
    layout->addStretch();
    return widget;
}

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
    selected_ = 0;
    if (selectorBox_) selectorBox_->setCurrentIndex(0);
    if (selectorRadios_) selectorRadios_->button(0)->setChecked(true);
    if (textBackground_) textBackground_->setChecked(false);
    state_.textBackground = false;
    state_.hover = -1;
    state_.pressed = false;
    authorEdit->setText(QString::fromStdString(authorOf(skin_)));
    showAllInputs();
    runPreview();
}

void KindPage::runPreview() {
    previewArea_->horizontalScrollBar()->setValue(0);
    previewArea_->verticalScrollBar()->setValue(0);
    refreshPreview();
}

void KindPage::select(int choice) {
    selected_ = choice;
    if (selectorBox_ && selectorBox_->currentIndex() != choice) selectorBox_->setCurrentIndex(choice);
    if (selectorRadios_ && selectorRadios_->checkedId() != choice)
        selectorRadios_->button(choice)->setChecked(true);
    for (const BoundInput& input : inputs_)
        if (input.spec.binding.stride != 0) showInput(input);
}

void KindPage::refreshPreview() {
    scene_ = renderPreview(skin_, state_);
    canvas_->show(scene_.image, scene_.hotSpots);
}

void KindPage::accept() {
    emit edited();
    refreshPreview();
}

void KindPage::integerEdited(const BoundInput& input, const QString& typed) {
    const IntegerEntry entry = parseIntegerEntry(typed.toStdString());
    if (entry.state == IntegerEntry::State::empty) return;
    if (entry.state == IntegerEntry::State::invalid) {
        dialogs_.beep();
        return;
    }
    if (setBoundInteger(skin_, input.spec.binding, selected_, entry.value)) accept();
}

void KindPage::setFlag(const BoundInput& input, bool value) {
    if (setBoundFlag(skin_, input.spec.binding, selected_, value)) accept();
}

void KindPage::chooseFont(const BoundInput& input) {
    SkinLabel* label = boundLabel(skin_, input.spec.binding, selected_);
    if (!label) return;
    const auto font = dialogs_.font(this, skinFont(label->font));
    if (!font) return;
    label->setFont(toSkinFont(*font, label->font));
    accept();
}

void KindPage::chooseColour(const BoundInput& input) {
    const auto current = boundColour(skin_, input.spec.binding, selected_);
    if (!current) return;
    const auto colour = dialogs_.colour(this, skinColor(*current));
    if (!colour) return;
    setBoundColour(skin_, input.spec.binding, selected_, toSkinColor(*colour));
    showInput(input);
    accept();
}

void KindPage::choosePicture(const BoundInput& input) {
    SkinImage* image = boundImage(skin_, input.spec.binding, selected_);
    if (!image) return;
    const auto file = dialogs_.pictureFile(this);
    if (!file) return;
    try {
        image->picture = loadPictureFile(file->toStdString());
    } catch (const std::exception& error) {
        dialogs_.showError(this, *file + QStringLiteral("\n") + QString::fromUtf8(error.what()));
        return;
    }
    showInput(input);
    accept();
}

} // namespace tlv
