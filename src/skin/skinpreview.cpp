/*
 * Builds the preview for one skin file. The file is read and parsed as the given kind, its
 * background picture is decoded and cut to its outline, and the result is drawn centred on a flat
 * backdrop the size of the label. Any exception on that path becomes a reason in the label instead
 * of a picture, and a null face image gets its own message.
 */
#include "skin/skinpreview.h"

#include "skin/skindraw.h"
#include "skin/skinfailure.h"
#include "skin/skinpicture.h"

#include <QPainter>

#include <variant>

namespace tlv {

namespace {

// What the window shows most of the time: its background (the CPU gauge's first of ten).
const SkinImage& facePicture(const AnySkin& skin) {
    // Skin kinds with a backgrounds array give its first element; every other kind gives its
    // single background member.
    return std::visit(
        [](const auto& s) -> const SkinImage& {
            if constexpr (requires { s.backgrounds; })
                return s.backgrounds[0];
            else
                return s.background;
        },
        skin);
}

const QColor kDesktop(58, 110, 165);

} // namespace

TSkinPreview::TSkinPreview(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Imagepreview"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    clear();
}

void TSkinPreview::clear() {
    setPixmap(QPixmap());
    setText(QStringLiteral("选中一个皮肤，这里显示它的样子"));
}

void TSkinPreview::showSkin(const std::filesystem::path& file, SkinKind kind) {
    QImage face;
    try {
        face = outlinedImage(decodePicture(facePicture(readAnySkin(kind, readSkinFile(file))).picture));
    } catch (const std::exception& failure) {
        setPixmap(QPixmap());
        setText(QStringLiteral("无法预览：") + QString::fromStdString(skinFailureReason(failure.what())));
        return;
    }
    if (face.isNull()) {
        setPixmap(QPixmap());
        setText(QStringLiteral("这个皮肤没有背景图片"));
        return;
    }
    const QSize room = contentsRect().size() - QSize(8, 8);
    // Only shrinks: a face that fits the room, which is the contents size less 4 pixels on each
    // side, keeps its own size.
    if (face.width() > room.width() || face.height() > room.height())
        face = face.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap shown(contentsRect().size());
    shown.fill(kDesktop);
    QPainter painter(&shown);
    painter.drawImage((shown.width() - face.width()) / 2, (shown.height() - face.height()) / 2, face);
    painter.end();
    setPixmap(shown);
}

} // namespace tlv
